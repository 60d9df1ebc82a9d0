#pragma once
// What z and its screen saver read alike from the command line: the options, with a bad
// command line reported as z reports it, and where the patterns start.
#include <optional>
#include <span>
#include <string_view>

#include "display/host.h"
#include "platform/cli/desktop_command_line.h"
#include "shell/pattern_code.h"
#include "shell/pattern_playlist.h"
#include "shell/run.h"

namespace z::start {

constexpr int kExitUsage = 2;

// The command line, or nothing after reporting on standard error why it cannot be used.
std::optional<cli::DesktopCommandLine> readCommandLine(std::span<const std::string_view> args);

// What the command line asks the patterns to start from: a code, the collection, or neither.
struct PatternStart {
  std::optional<PatternCode> pattern;
  std::optional<PatternPlaylist> playlist;
  bool collection = false;

  // The collection is shuffled by the seed, or by the clock when there is none.
  StartupOptions startup(Host& host, std::optional<i16> seed, bool autoRun);
};

// The pattern start the options ask for, or nothing after reporting on standard error why
// it cannot be had.
std::optional<PatternStart> readPatternStart(const cli::DesktopOptions& options);

}  // namespace z::start
