// Z's screen saver: what z becomes when its command line says screen saver (--root,
// --window-id, or the daemon's window in XSCREENSAVER_WINDOW). z starts it in its own place,
// so it keeps z's process and command line, and it links only what drawing into an X window
// needs: a saver sits in memory for hours beside other programs.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <span>
#include <string_view>
#include <vector>

#include "model/program.h"
#include "platform/cli/data_folder.h"
#include "platform/cli/standard_streams.h"
#include "platform/x11/run_screen_saver.h"
#include "shell/run.h"
#include "z-start/start_command_line.h"

namespace {

int runScreenSaver(std::span<const std::string_view> args) {
  const std::optional<z::cli::DesktopCommandLine> commandLine = z::start::readCommandLine(args);
  if (!commandLine) return z::start::kExitUsage;
  const z::cli::DesktopOptions& options = commandLine->options;
  std::optional<z::start::PatternStart> start = z::start::readPatternStart(options);
  if (!start) return z::start::kExitUsage;
  z::x11::DrawTarget target;
  try {
    target = z::x11::chooseDrawTarget(options.windowId, std::getenv("XSCREENSAVER_WINDOW"));
  } catch (const std::invalid_argument& e) {
    std::cerr << "z: " << e.what() << '\n';
    return z::start::kExitUsage;
  }
  const std::filesystem::path dataFolder =
      z::cli::dataFolder(z::cli::environmentDataFolderSources(options.drives));
  return z::x11::runScreenSaver(target, options, [&](z::Host& host) {
    z::Program program(host, dataFolder);
    // Unattended: no title screen to wait on, so the clock alone seeds the patterns unless
    // --seed fixes them.
    const z::i16 seed = options.seed.value_or(static_cast<z::i16>(host.clockTicks()));
    z::runUntilEnd(program, start->startup(host, seed, true));
    return 0;
  });
}

}  // namespace

int main(int argc, char** argv) {
  z::cli::openClosedStandardStreams();
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  return z::cli::finishStandardOutput("z", runScreenSaver(args));
}
