// Z: reads the command line, then starts the program in a window (or on the terminal when
// there is no display) with its files in the data folder, and runs it until it ends. With
// --root or --window-id it becomes the screen saver, which draws into a window it is given.
#include <filesystem>
#include <iostream>
#include <span>
#include <string_view>
#include <vector>

#include "model/program.h"
#include "platform/cli/data_folder.h"
#include "platform/cli/desktop_command_line.h"
#include "platform/cli/standard_streams.h"
#include "platform/sdl/window_hotkeys.h"
#include "run_desktop.h"
#include "screen_saver_program.h"
#include "shell/run.h"
#include "z-start/start_command_line.h"

namespace {

std::string help(const std::filesystem::path& dataFolder) {
  return z::cli::desktopUsage() +
         "\n"
         "Keys the window keeps for itself:\n" +
         z::sdl::windowHotkeyHelp() +
         "\n"
         "Files: parameter sets (.PRM) and pictures (.PIC) go to one folder per drive letter\n"
         "(drive A, the first, is A/), and screenshots to screenshots/, in the data folder:\n"
         "--drives DIR, else $Z_DRIVES, else $XDG_DATA_HOME/z, else ~/.local/share/z.\n"
         "Here that is " +
         dataFolder.string() + "\n";
}

int runZ(std::span<const std::string_view> args, char** argv) {
  const std::optional<z::cli::DesktopCommandLine> commandLine = z::start::readCommandLine(args);
  if (!commandLine) return z::start::kExitUsage;
  const z::cli::DesktopOptions& options = commandLine->options;
  const std::filesystem::path dataFolder =
      z::cli::dataFolder(z::cli::environmentDataFolderSources(options.drives));
  switch (commandLine->action) {
    case z::cli::DesktopCommandLine::Action::Help:
      std::cout << help(dataFolder);
      return 0;
    case z::cli::DesktopCommandLine::Action::Version:
      std::cout << z::cli::desktopVersion() << "\n";
      return 0;
    case z::cli::DesktopCommandLine::Action::Run:
      break;
  }
  if (options.root || options.windowId) return z::becomeScreenSaver(argv);
  std::optional<z::start::PatternStart> start = z::start::readPatternStart(options);
  if (!start) return z::start::kExitUsage;
  return z::runOnDesktop(options, dataFolder, [&](z::Host& host) {
    z::Program program(host, dataFolder);
    z::runUntilEnd(program, start->startup(host, options.seed, options.autoRun));
    return 0;
  });
}

}  // namespace

int main(int argc, char** argv) {
  z::cli::openClosedStandardStreams();
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  return z::cli::finishStandardOutput("z", runZ(args, argv));
}
