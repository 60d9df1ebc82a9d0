// Z: reads the command line, then starts the program in a window (or on the terminal when
// there is no display) with its files in the data folder, and runs it until it ends. With
// --root or --window-id it is a screen saver drawing into a window it is given.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <span>
#include <string_view>
#include <vector>

#include "model/program.h"
#include "platform/cli/command_line.h"
#include "platform/cli/data_folder.h"
#include "platform/cli/desktop_command_line.h"
#include "platform/cli/standard_streams.h"
#include "platform/sdl/window_hotkeys.h"
#include "platform/x11/run_screen_saver.h"
#include "run_desktop.h"
#include "shell/pattern_code.h"
#include "shell/pattern_playlist.h"
#include "shell/run.h"

namespace {

constexpr int kExitUsage = 2;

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

// What the command line asks the patterns to start from: a code, the collection, or neither.
struct PatternStart {
  std::optional<z::PatternCode> pattern;
  std::optional<z::PatternPlaylist> playlist;

  // The collection is shuffled by the seed, or by the clock when there is none.
  z::StartupOptions startup(z::Host& host, std::optional<z::i16> seed, bool autoRun) {
    if (collection) {
      playlist.emplace(
          z::curatedCollection(),
          static_cast<std::uint32_t>(seed.value_or(static_cast<z::i16>(host.clockTicks()))));
    }
    // A code is a fixed start, as a seed is: no title screen to wait on.
    if (pattern && !seed) seed = static_cast<z::i16>(host.clockTicks());
    return {.seed = seed,
            .autoRun = autoRun,
            .pattern = pattern,
            .playlist = playlist ? &*playlist : nullptr};
  }
  bool collection = false;
};

PatternStart patternStart(const z::cli::DesktopOptions& options) {
  PatternStart start;
  start.collection = options.collection;
  if (options.pattern) start.pattern = z::decodePatternCode(*options.pattern);
  return start;
}

int runScreenSaver(const z::cli::DesktopOptions& options, const std::filesystem::path& dataFolder,
                   PatternStart& start) {
  z::x11::DrawTarget target;
  try {
    target = z::x11::chooseDrawTarget(options.windowId, std::getenv("XSCREENSAVER_WINDOW"));
  } catch (const std::invalid_argument& e) {
    std::cerr << "z: " << e.what() << '\n';
    return kExitUsage;
  }
  return z::x11::runScreenSaver(target, options, [&](z::Host& host) {
    z::Program program(host, dataFolder);
    // Unattended: no title screen to wait on, so the clock alone seeds the patterns unless
    // --seed fixes them.
    const z::i16 seed = options.seed.value_or(static_cast<z::i16>(host.clockTicks()));
    z::runUntilEnd(program, start.startup(host, seed, true));
    return 0;
  });
}

int runZ(std::span<const std::string_view> args) {
  z::cli::DesktopCommandLine commandLine;
  try {
    commandLine = z::cli::parseDesktopCommandLine(args);
  } catch (const z::cli::UsageError& e) {
    std::cerr << "z: " << e.what() << " (z --help shows the usage)\n";
    return kExitUsage;
  }
  const z::cli::DesktopOptions& options = commandLine.options;
  const std::filesystem::path dataFolder =
      z::cli::dataFolder(z::cli::environmentDataFolderSources(options.drives));
  switch (commandLine.action) {
    case z::cli::DesktopCommandLine::Action::Help:
      std::cout << help(dataFolder);
      return 0;
    case z::cli::DesktopCommandLine::Action::Version:
      std::cout << z::cli::desktopVersion() << "\n";
      return 0;
    case z::cli::DesktopCommandLine::Action::Run:
      break;
  }
  PatternStart start;
  try {
    if (options.pattern && options.collection) {
      throw z::PatternCodeError("give --pattern or --collection, not both");
    }
    start = patternStart(options);
  } catch (const z::PatternCodeError& e) {
    std::cerr << "z: --pattern: " << e.what() << " (z --help shows the usage)\n";
    return kExitUsage;
  }
  if (options.root || options.windowId) return runScreenSaver(options, dataFolder, start);
  return z::runOnDesktop(options, dataFolder, [&](z::Host& host) {
    z::Program program(host, dataFolder);
    z::runUntilEnd(program, start.startup(host, options.seed, options.autoRun));
    return 0;
  });
}

}  // namespace

int main(int argc, char** argv) {
  z::cli::openClosedStandardStreams();
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  return z::cli::finishStandardOutput("z", runZ(args));
}
