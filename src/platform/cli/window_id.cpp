/*
 * Parses an X window id strictly, taking the number base from the prefix.
 */
#include "platform/cli/window_id.h"

#include <charconv>

namespace z::cli {
namespace {

// X resource ids use the low 29 bits.
constexpr WindowId kLargestId = (WindowId{1} << 29) - 1;

}  // namespace

std::optional<WindowId> parseWindowId(std::string_view text) {
  int base = 10;
  if (text.starts_with("0x") || text.starts_with("0X")) {
    // from_chars does not accept a "0x" prefix even in base 16. "0x" alone leaves empty text,
    // which is refused below.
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

}  // namespace z::cli
