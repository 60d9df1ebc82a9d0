/*
 * Turns the arguments into one settings record by way of a table that pairs an option's name and
 * help text with a small handler writing into that record. parseDesktopCommandLine hands table and
 * record to parseOptions, then checks the combinations that no single handler can see. The usage
 * text is built from the same table, so an option and its help change together. Bad values and
 * clashing options surface as UsageError, except that a request for help overrides them.
 */
#include "platform/cli/desktop_command_line.h"

#include <algorithm>
#include <array>

#include "platform/cli/command_line.h"

namespace z::cli {
namespace {

using Settings = DesktopCommandLine;

// The match is exact, so "Sharp" or an empty value is refused. The option's name is passed in only
// to open the message.
ScaleMode parseScale(std::string_view option, std::string_view text) {
  if (text == "sharp") return ScaleMode::Sharp;
  if (text == "integer") return ScaleMode::Integer;
  if (text == "nearest") return ScaleMode::Nearest;
  throw UsageError(std::string(option) + " needs sharp, integer or nearest, not " + quoted(text));
}

// An empty value means the same as auto, so it is accepted here where the other word parsers
// refuse it.
TerminalPicture parseTerminalPicture(std::string_view option, std::string_view text) {
  if (text.empty() || text == "auto") return TerminalPicture::Auto;
  if (text == "symbols") return TerminalPicture::Symbols;
  if (text == "sixel") return TerminalPicture::Sixel;
  if (text == "kitty") return TerminalPicture::Kitty;
  throw UsageError(std::string(option) + " needs auto, symbols, sixel or kitty, not " +
                   quoted(text));
}

ScreenshotSize parseScreenshotSize(std::string_view option, std::string_view text) {
  if (text == "shown") return ScreenshotSize::Shown;
  if (text == "native") return ScreenshotSize::Native;
  throw UsageError(std::string(option) + " needs shown or native, not " + quoted(text));
}

// Both fields are written on either path, so the last use wins whole: "3" then "4:3" leaves no
// factor and recordAspect true, the reverse leaves 3 and false. A factor and the aspect are never
// set together here.
void parseRecordZoom(std::string_view option, std::string_view text, DesktopOptions& options) {
  if (text == "4:3") {
    options.recordZoom.reset();
    options.recordAspect = true;
    return;
  }
  // The bounds keep the number well inside int, so the cast loses nothing. The 10 in the message
  // is plain text and has to follow kMaxRecordZoom by hand.
  options.recordZoom = static_cast<int>(
      parseInteger(option, text, 1, kMaxRecordZoom, "a whole factor from 1 to 10, or 4:3"));
  options.recordAspect = false;
}

// parseWindowId gives empty for 0 and for ids beyond 29 bits as well as for malformed text, so all
// of these end in the same message.
WindowId parseWindowIdOption(std::string_view option, std::string_view text) {
  if (const std::optional<WindowId> id = parseWindowId(text)) return *id;
  throw UsageError(std::string(option) + " needs an X window id, decimal or 0x hex, not " +
                   quoted(text));
}

// The size is part of the type: a new entry needs it raised or the table does not compile, and a
// size too large leaves blank entries at the end. A handler receives the settings, the option's
// name for messages, and the value.
const std::array<Option<Settings>, 19> kOptions{{
    {"--fullscreen", "", "start in full screen (Alt+Enter switches)",
     [](Settings& s, std::string_view, std::string_view) { s.options.fullScreen = true; }},
    {"--speed", "N|max|period",
     "generation steps a second: N from 1 to 1000000, period (18, the\n"
     "original PC's pace and the default) or max (as fast as the\n"
     "machine goes)",
     [](Settings& s, std::string_view o, std::string_view v) {
       s.options.speed = parseSpeed(o, v);
     }},
    {"--scale", "sharp|integer|nearest",
     "how pixels are enlarged: sharp (the default) even blocks with soft\n"
     "edges, integer whole multiples, nearest the plain stretch",
     [](Settings& s, std::string_view o, std::string_view v) {
       s.options.scale = parseScale(o, v);
     }},
    {"--look", "exact|fine",
     "the graphics screen's own pixels enlarged (exact, the default), or\n"
     "its figures drawn again at the window's resolution (fine; Ctrl+F8\n"
     "switches)",
     [](Settings& s, std::string_view o, std::string_view v) { s.options.look = parseLook(o, v); }},
    {"--seed", "N", "a fixed random seed from -32768 to 32767; skips the title screen",
     [](Settings& s, std::string_view o, std::string_view v) { s.options.seed = parseSeed(o, v); }},
    {"--autorun", "", "start with AutoRun on",
     [](Settings& s, std::string_view, std::string_view) { s.options.autoRun = true; }},
    {"--drives", "DIR", "the folder for files instead of the data folder (see below)",
     [](Settings& s, std::string_view o, std::string_view v) {
       s.options.drives = parsePath(o, v);
     }},
    {"--mute", "", "no sound",
     [](Settings& s, std::string_view, std::string_view) { s.options.mute = true; }},
    {"--stats", "", "every second, the steps and frames of that second on standard error",
     [](Settings& s, std::string_view, std::string_view) { s.options.stats = true; }},
    {"--terminal", "[=auto|symbols|sixel|kitty]",
     "play in this terminal, the graphics screen drawn in character\n"
     "cells (symbols), sixel or kitty images; auto, the default, picks\n"
     "what the terminal says it can show",
     [](Settings& s, std::string_view o, std::string_view v) {
       // Even Auto fills the optional, and a filled optional is what marks terminal mode in the
       // checks after parsing.
       s.options.terminal = parseTerminalPicture(o, v);
     }},
    {"--screenshot-size", "shown|native",
     "Ctrl+F5 screenshots at 4:3 as the window shows them (shown, the\n"
     "default: 1600 x 1200, text screens 3200 x 2400) or native 320 x 200\n"
     "(text screens 640 x 200)",
     [](Settings& s, std::string_view o, std::string_view v) {
       s.options.screenshotSize = parseScreenshotSize(o, v);
     }},
    {"--record-zoom", "N|4:3",
     "Ctrl+F6 recordings with each pixel N x N (N from 1, the default,\n"
     "to 10) or 5 x 6, the 1600 x 1200 of the screenshots (4:3)",
     [](Settings& s, std::string_view o, std::string_view v) { parseRecordZoom(o, v, s.options); }},
    {"--pattern", "CODE", "start from a pattern code (z-render --print-pattern makes one)",
     [](Settings& s, std::string_view, std::string_view v) { s.options.pattern = std::string(v); }},
    {"--collection", "",
     "play the curated patterns in a shuffled order, one after another\n"
     "(with AutoRun, each until boredom ends it)",
     [](Settings& s, std::string_view, std::string_view) { s.options.collection = true; }},
    {"--no-collection", "", "random patterns after all (for the screen saver's settings)",
     [](Settings& s, std::string_view, std::string_view) { s.options.collection = false; }},
    {"--root", "", "a screen saver in the root window, or in $XSCREENSAVER_WINDOW",
     [](Settings& s, std::string_view, std::string_view) { s.options.root = true; }},
    {"--window-id", "ID", "a screen saver in the X window ID (decimal or 0x hex)",
     [](Settings& s, std::string_view o, std::string_view v) {
       s.options.windowId = parseWindowIdOption(o, v);
     }},
    {"--help", "", "show this text",
     [](Settings& s, std::string_view, std::string_view) { s.action = Settings::Action::Help; }},
    {"--version", "", "show the version",
     [](Settings& s, std::string_view, std::string_view) {
       // Version replaces only Run, while the --help handler assigns unconditionally, so help wins
       // in either order.
       if (s.action == Settings::Action::Run) s.action = Settings::Action::Version;
     }},
}};

// z runs in one place at a time: a window (full screen or not), the terminal, or as a screen
// saver in the root window or in a given one.
void refuseContradictoryModes(const DesktopOptions& options) {
  struct Mode {
    bool chosen;
    std::string_view option;
  };
  // The order here, not that of the command line, decides the message: "--root --fullscreen" is
  // reported as "--fullscreen and --root cannot go together".
  const std::array<Mode, 4> modes{{{options.fullScreen, "--fullscreen"},
                                   {options.terminal.has_value(), "--terminal"},
                                   {options.root, "--root"},
                                   {options.windowId.has_value(), "--window-id"}}};
  // Remembers the chosen mode met before; meeting a second one throws. None chosen is fine and
  // means a window.
  const Mode* first = nullptr;
  for (const Mode& mode : modes) {
    if (!mode.chosen) continue;
    if (first != nullptr) {
      throw UsageError(std::string(first->option) + " and " + std::string(mode.option) +
                       " cannot go together");
    }
    first = &mode;
  }
}

}  // namespace

// An empty result is the valid answer for max, not a failure; failures throw.
std::optional<int> parseSpeed(std::string_view option, std::string_view text) {
  if (text == "max") return std::nullopt;
  if (text == "period") return kPeriodSpeed;
  // Only text that starts with a digit is treated as a number, so "0" goes to parseInteger with
  // the allowed range, while "-5", "fast" and an empty value fall through to the message below,
  // which lists the words too.
  if (!text.empty() && text.front() >= '0' && text.front() <= '9') {
    return static_cast<int>(parseInteger(option, text, kSlowestSpeed, kFastestSpeed,
                                         "steps a second from 1 to 1000000, max or period"));
  }
  throw UsageError(std::string(option) + " needs steps a second from 1 to 1000000, max or " +
                   "period, not " + quoted(text));
}

std::string desktopUsage() {
  return "Usage: z [OPTION]...\n"
         "Two moving dots trace symmetric patterns on a 320 x 200 four-colour screen. Any key\n"
         "leaves the title screen; while a pattern runs, \"h\" lists the keys.\n"
         "\n"
         "Options:\n" +
         optionHelp<Settings>(kOptions);
}

std::string desktopVersion() { return std::string("z ") + kVersion; }

DesktopCommandLine parseDesktopCommandLine(std::span<const std::string_view> args) {
  DesktopCommandLine commandLine;
  // Help asked for anywhere is shown, whatever else is wrong with the line; it still tells
  // of the folder that the line chooses.
  const bool help = std::find(args.begin(), args.end(), "--help") != args.end();
  try {
    // commandLine is filled in place, so whatever was stored before an error is kept when that
    // error is dropped for help.
    parseOptions<Settings>(kOptions, args, commandLine);
    // Runs after parsing because the clashing options may stand in any order.
    refuseContradictoryModes(commandLine.options);
  } catch (const UsageError&) {
    if (!help) throw;
  }
  // Set here as well as by the table's handler, since an error may have ended parsing before
  // --help was reached.
  if (help) commandLine.action = DesktopCommandLine::Action::Help;
  // A terminal shows the screen's own pixels at best: it has no finer ones to draw on.
  if (commandLine.action == DesktopCommandLine::Action::Run && commandLine.options.terminal &&
      commandLine.options.look == Look::Fine) {
    // Checked only for Run, so --version combined with these two options still answers. Standing
    // after the parse, it also sees the options in either order.
    throw UsageError("--look fine needs a window or a screen saver, not --terminal");
  }
  return commandLine;
}

}  // namespace z::cli
