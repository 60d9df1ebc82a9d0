#pragma once
// The command line of z, the interactive program. Every option is optional; with none, z
// starts as it always has, at the period pace. Adding an option is one entry in the table of
// desktop_command_line.cpp and a field here.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/cli/look.h"
#include "platform/cli/window_id.h"

namespace z::cli {

// Generation steps a second a paced run may ask for.
inline constexpr int kSlowestSpeed = 1;
inline constexpr int kFastestSpeed = 1'000'000;
// About what the program managed on the PC it was written for (README: the speed), and so
// the pace a live run starts at: AutoRun's ageing, drift and boredom, which go by the wall
// clock, were made for it.
inline constexpr int kPeriodSpeed = 18;

enum class ScaleMode { Sharp, Integer, Nearest };

// Ctrl+F5 screenshots: at 4:3 as the window shows the screen, or at its own resolution.
enum class ScreenshotSize { Shown, Native };

// The largest whole factor a recording's pixels are enlarged by (as z-render's --zoom).
inline constexpr int kMaxRecordZoom = 10;

// How the terminal draws the graphics screen: as the terminal allows (kitty images, then
// sixels, then character cells), or as named.
enum class TerminalPicture { Auto, Symbols, Sixel, Kitty };

struct DesktopOptions {
  bool fullScreen = false;
  // Generation steps a second; empty: as fast as the machine goes.
  std::optional<int> speed = kPeriodSpeed;
  ScaleMode scale = ScaleMode::Sharp;
  Look look = Look::Exact;
  // A fixed seed, which also skips the title screen.
  std::optional<std::int16_t> seed;
  bool autoRun = false;
  std::optional<std::filesystem::path> drives;
  bool mute = false;
  bool stats = false;
  // Run in the terminal at once, with its picture drawn so; empty: in a window.
  std::optional<TerminalPicture> terminal;
  // A screen saver: into the root window (or the daemon's window), or into the given one.
  bool root = false;
  std::optional<WindowId> windowId;
  // A pattern code to start from, or the curated collection to play (the last of
  // --collection and --no-collection counts).
  std::optional<std::string> pattern;
  bool collection = false;
  ScreenshotSize screenshotSize = ScreenshotSize::Shown;
  // How recordings enlarge each pixel: a whole factor, or (recordAspect) the 5 x 6 of the
  // display's 4:3; neither: 1 x 1.
  std::optional<int> recordZoom;
  bool recordAspect = false;
};

struct DesktopCommandLine {
  enum class Action { Run, Help, Version };
  Action action = Action::Run;
  DesktopOptions options;
};

// A --speed value: N steps a second, max (empty: unpaced) or period. Throws UsageError.
std::optional<int> parseSpeed(std::string_view option, std::string_view text);

// The arguments after the program name. Throws UsageError.
DesktopCommandLine parseDesktopCommandLine(std::span<const std::string_view> args);

std::string desktopUsage();
std::string desktopVersion();

}  // namespace z::cli
