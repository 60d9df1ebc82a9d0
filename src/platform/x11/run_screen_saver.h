#pragma once
// Runs the program as a screen saver in the target window: the program on its own thread,
// the painting on this one. SIGTERM and SIGINT end it with the program's status (0); a
// window or display that cannot be used is reported and gives status 1.
#include "platform/cli/desktop_command_line.h"
#include "platform/x11/draw_target.h"
#include "present/program_thread.h"

namespace z::x11 {

int runScreenSaver(const DrawTarget& target, const cli::DesktopOptions& options,
                   const present::ProgramBody& body);

}  // namespace z::x11
