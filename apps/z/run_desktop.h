#pragma once
// Runs the program on the desktop: in a window when one can be opened (the program on its
// own thread, the window's loop on this one), otherwise on the terminal; or on the terminal
// at once with --terminal. Returns the exit status: the program's, or 1 after reporting an
// unexpected failure.
#include <filesystem>

#include "platform/cli/desktop_command_line.h"
#include "present/program_thread.h"

namespace z {

// `dataFolder`: where the program's files and the screenshots go.
int runOnDesktop(const cli::DesktopOptions& options, const std::filesystem::path& dataFolder,
                 const present::ProgramBody& body);

}  // namespace z
