/*
 * Chooses the window to draw in: a given id first, then the daemon's, else the root window.
 */
#include "platform/x11/draw_target.h"

#include <stdexcept>
#include <string>

#include "platform/cli/command_line.h"

namespace z::x11 {

DrawTarget chooseDrawTarget(std::optional<WindowId> windowId, const char* saverWindow) {
  // With an explicit id saverWindow goes unread, so a malformed one raises no error.
  if (windowId) return {windowId};
  if (saverWindow == nullptr) return {};
  const std::optional<WindowId> daemonWindow = cli::parseWindowId(saverWindow);
  if (!daemonWindow) {
    throw std::invalid_argument("XSCREENSAVER_WINDOW=" + cli::quoted(saverWindow) +
                                " is not a window id");
  }
  return {daemonWindow};
}

}  // namespace z::x11
