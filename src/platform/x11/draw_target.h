#pragma once
// Where the screen saver draws: the root window, a window given by its id, or the window
// that the screen-saver daemon hands its hacks in XSCREENSAVER_WINDOW.
#include <optional>

#include "platform/cli/window_id.h"

namespace z::x11 {

using cli::WindowId;

struct DrawTarget {
  // Empty: the root window of the display's default screen.
  std::optional<WindowId> window;
};

// `--root` draws into the daemon's window when `saverWindow` (XSCREENSAVER_WINDOW, null when
// unset) names one, else into the root window; `--window-id` always into its window. Throws
// std::invalid_argument, naming the variable, when XSCREENSAVER_WINDOW is not a window id.
DrawTarget chooseDrawTarget(std::optional<WindowId> windowId, const char* saverWindow);

}  // namespace z::x11
