#pragma once
// z-render's entry: reads the command line and runs, converts, or shows help or version.
#include <ostream>
#include <span>
#include <string_view>

namespace z::headless {

// args: the arguments after the program name. Returns the exit status.
int renderMain(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

}  // namespace z::headless
