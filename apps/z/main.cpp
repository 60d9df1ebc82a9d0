// Z: starts the program in a window (or on the terminal when there is no display, or when
// asked with --terminal) with the drives in the current folder, and runs it until it ends.
#include <filesystem>
#include <iostream>
#include <optional>
#include <string_view>

#include "model/program.h"
#include "platform/sdl/run_program.h"
#include "shell/run.h"

namespace {

constexpr std::string_view kTerminalOption = "--terminal";

}  // namespace

int main(int argc, char** argv) {
  std::optional<z::terminal::PictureChoice> onTerminal;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == kTerminalOption) {
      onTerminal = z::terminal::PictureChoice::Auto;
    } else if (arg.starts_with(kTerminalOption) && arg[kTerminalOption.size()] == '=') {
      onTerminal = z::terminal::parsePictureChoice(arg.substr(kTerminalOption.size() + 1));
      if (!onTerminal) {
        std::cerr << argv[0] << ": --terminal takes auto, symbols, sixel or kitty, not "
                  << arg.substr(kTerminalOption.size() + 1) << "\n";
        return 2;
      }
    } else {
      std::cerr << argv[0] << ": unknown option " << arg << " (z takes only --terminal[=auto"
                << "|symbols|sixel|kitty])\n";
      return 2;
    }
  }
  return z::sdl::runProgram(
      [](z::Host& host) {
        z::Program program(host, std::filesystem::current_path());
        z::runUntilEnd(program, {});
        return 0;
      },
      onTerminal);
}
