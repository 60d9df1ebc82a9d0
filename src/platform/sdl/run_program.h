#pragma once
// Runs the program on the desktop: in a window when one can be opened (the program on its
// own thread, the window's loop on this one), otherwise on the terminal; or on the terminal
// at once, with its picture drawn as `onTerminal` says. Returns the exit status: the
// program's, or 1 after reporting an unexpected failure.
#include <functional>
#include <optional>

#include "display/host.h"
#include "platform/terminal/terminal_abilities.h"

namespace z::sdl {

using ProgramBody = std::function<int(Host& host)>;

int runProgram(const ProgramBody& body,
               std::optional<terminal::PictureChoice> onTerminal = std::nullopt);

}  // namespace z::sdl
