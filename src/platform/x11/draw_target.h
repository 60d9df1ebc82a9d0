#pragma once
// Where the screen saver draws: the root window, a window given by its id, or the window
// that the screen-saver daemon hands its hacks in XSCREENSAVER_WINDOW.
#include <optional>
#include <string>
#include <string_view>

namespace z::x11 {

using WindowId = unsigned long;

struct DrawTarget {
  // Empty: the root window of the display's default screen.
  std::optional<WindowId> window;
};

// A window id as X tools print them: decimal, or hexadecimal after "0x" or "0X". Empty for
// anything else, for 0 (no window) and for ids beyond X's 29 bits.
std::optional<WindowId> parseWindowId(std::string_view text);

// `--root` draws into the daemon's window when `saverWindow` (XSCREENSAVER_WINDOW, null when
// unset) names one, else into the root window; `--window-id` always into its window. Throws
// std::invalid_argument, naming the variable, when XSCREENSAVER_WINDOW is not a window id.
DrawTarget chooseDrawTarget(std::optional<WindowId> windowId, const char* saverWindow);

}  // namespace z::x11
