#include "present/cp437.h"

namespace z::present {

std::optional<unsigned char> cp437FromUnicode(char32_t character) {
  // Only the printable codes: a typed symbol must never arrive as a control key (code 3, the
  // heart, is also Ctrl-Break).
  for (std::size_t code = 32; code < kCp437Unicode.size(); ++code) {
    if (kCp437Unicode[code] == character) return static_cast<unsigned char>(code);
  }
  return std::nullopt;
}

}  // namespace z::present
