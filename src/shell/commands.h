#pragma once
#include <string>

namespace z {

struct Program;

// Runs the command of one key; returns when it is done and the display is not frozen.
void dispatchCommand(Program& program, const std::string& key);

}  // namespace z
