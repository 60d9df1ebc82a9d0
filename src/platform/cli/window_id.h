#pragma once
// X window ids as X tools print them, for the screen saver's --window-id and the window the
// screen-saver daemon names in XSCREENSAVER_WINDOW.
#include <optional>
#include <string_view>

namespace z::cli {

using WindowId = unsigned long;

// Decimal, or hexadecimal after "0x" or "0X". Empty for anything else, for 0 (no window) and
// for ids beyond X's 29 bits.
std::optional<WindowId> parseWindowId(std::string_view text);

}  // namespace z::cli
