/*
 * Copies printable ASCII and escapes the rest, byte by byte; the limit counts input bytes, so the
 * result can grow to four times that length plus the dots.
 */
#include "display/text_excerpt.h"

#include <array>

namespace z {

std::string textExcerpt(std::string_view text, std::size_t length) {
  constexpr std::array<char, 17> kDigits{"0123456789ABCDEF"};
  std::string shown;
  for (const char c : text.substr(0, length)) {
    // Unsigned, so that bytes from 0x80 up cannot become negative indexes below; byte 0x1b comes
    // out as \x1B.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= ' ' && byte < 0x7f && c != '\\') {
      shown += c;
    } else if (c == '\\') {
      shown += "\\\\";
    } else {
      shown += "\\x";
      shown += kDigits[byte >> 4];
      shown += kDigits[byte & 15];
    }
  }
  if (text.size() > length) shown += "...";
  return shown;
}

}  // namespace z
