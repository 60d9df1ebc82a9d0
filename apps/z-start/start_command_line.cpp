/*
 * Turns the arguments into options and a chosen start, then into the startup options for a run.
 * Bad input is reported on standard error and gives an empty result, which the caller must check
 * before going on.
 */
#include "start_command_line.h"

#include <iostream>

#include "platform/cli/command_line.h"

namespace z::start {

std::optional<cli::DesktopCommandLine> readCommandLine(std::span<const std::string_view> args) {
  try {
    return cli::parseDesktopCommandLine(args);
  } catch (const cli::UsageError& e) {
    std::cerr << "z: " << e.what() << " (z --help shows the usage)\n";
    return std::nullopt;
  }
}

StartupOptions PatternStart::startup(Host& host, std::optional<i16> seed, bool autoRun) {
  if (collection) {
    // The playlist is seeded from the given seed, or from the clock when there is none.
    playlist.emplace(curatedCollection(), static_cast<std::uint32_t>(
                                              seed.value_or(static_cast<i16>(host.clockTicks()))));
  }
  // A code is a fixed start, as a seed is: no title screen to wait on.
  if (pattern && !seed) seed = static_cast<i16>(host.clockTicks());
  // The playlist pointer leads into this object, which must therefore outlive the run and stay
  // where it is.
  return {.seed = seed,
          .autoRun = autoRun,
          .pattern = pattern,
          .playlist = playlist ? &*playlist : nullptr};
}

std::optional<PatternStart> readPatternStart(const cli::DesktopOptions& options) {
  try {
    if (options.pattern && options.collection) {
      // Thrown as a pattern code error so that the one handler below reports both this and a bad
      // code.
      throw PatternCodeError("give --pattern or --collection, not both");
    }
    PatternStart start;
    start.collection = options.collection;
    if (options.pattern) start.pattern = decodePatternCode(*options.pattern);
    return start;
  } catch (const PatternCodeError& e) {
    std::cerr << "z: --pattern: " << e.what() << " (z --help shows the usage)\n";
    return std::nullopt;
  }
}

}  // namespace z::start
