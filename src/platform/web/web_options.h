#pragma once
// The page's options, given as the command line's (the page turns ?seed=5&speed=250&autorun=1
// into --seed 5 --speed 250 --autorun) and read by the code both programs' command lines
// share: --seed N (a fixed seed; no title screen), --pattern CODE (start from a pattern code;
// no title screen either), --speed N|max|period (period when not given), --autorun (AutoRun
// on from the start, without its cue), --mute, and --steps N (the run ends after N
// generation steps, its picture kept on the page).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "display/numeric.h"
#include "platform/cli/desktop_command_line.h"

namespace z::web {

struct WebRunOptions {
  // Generation steps a second; empty: as fast as the browser allows. The page starts at the
  // pace of the PC the program was written for, as the window does.
  std::optional<int> speed = cli::kPeriodSpeed;
  // The run ends after this many generation steps (the picture stays on the page).
  std::optional<std::int64_t> stepLimit;
  bool mute = false;
};

struct WebOptions {
  std::optional<i16> seed;
  // As given: the program's side reads the code, and refuses a bad one before it runs.
  std::optional<std::string> pattern;
  bool autoRun = false;
  WebRunOptions run;
};

struct WebOptionsRead {
  WebOptions options;
  std::string error;  // empty when the options were all understood
};

WebOptionsRead readWebOptions(const std::vector<std::string>& arguments);

}  // namespace z::web
