#include "platform/x11/draw_target.h"

#include <charconv>
#include <stdexcept>

namespace z::x11 {
namespace {

// X resource ids use the low 29 bits.
constexpr WindowId kLargestId = (WindowId{1} << 29) - 1;

}  // namespace

std::optional<WindowId> parseWindowId(std::string_view text) {
  int base = 10;
  if (text.starts_with("0x") || text.starts_with("0X")) {
    text.remove_prefix(2);
    base = 16;
  }
  WindowId id = 0;
  const char* end = text.data() + text.size();
  const auto [rest, status] = std::from_chars(text.data(), end, id, base);
  if (text.empty() || status != std::errc{} || rest != end || id == 0 || id > kLargestId) {
    return std::nullopt;
  }
  return id;
}

DrawTarget chooseDrawTarget(std::optional<WindowId> windowId, const char* saverWindow) {
  if (windowId) return {windowId};
  if (saverWindow == nullptr) return {};
  const std::optional<WindowId> daemonWindow = parseWindowId(saverWindow);
  if (!daemonWindow) {
    throw std::invalid_argument("XSCREENSAVER_WINDOW=\"" + std::string(saverWindow) +
                                "\" is not a window id");
  }
  return {daemonWindow};
}

}  // namespace z::x11
