/*
 * Converts between code points and UTF-8 bytes, one character at a time. The decoder reads the
 * length from the lead byte, gathers six bits from each following byte and checks the finished
 * value. Its step tells the caller how many bytes to take before the next call.
 */
#include "present/utf8.h"

#include <cstdint>

namespace z::present {

void appendUtf8(std::string& out, char32_t character) {
  const auto c = static_cast<std::uint32_t>(character);
  const auto byte = [&out](std::uint32_t b) { out.push_back(static_cast<char>(b)); };
  if (c < 0x80) {
    byte(c);
  } else if (c < 0x800) {
    byte(0xC0 | (c >> 6));
    byte(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    byte(0xE0 | (c >> 12));
    byte(0x80 | ((c >> 6) & 0x3F));
    byte(0x80 | (c & 0x3F));
  } else {
    byte(0xF0 | (c >> 18));
    byte(0x80 | ((c >> 12) & 0x3F));
    byte(0x80 | ((c >> 6) & 0x3F));
    byte(0x80 | (c & 0x3F));
  }
}

Utf8Step decodeUtf8(std::string_view bytes) {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  std::size_t length = 0;
  std::uint32_t value = 0;
  // C0 80 has the two-byte shape but decodes to 0, below 0x80, and is refused.
  std::uint32_t smallest = 0;  // shorter forms are invalid
  if (lead < 0x80) return {Utf8Step::Kind::Character, lead, 1};
  if ((lead & 0xE0) == 0xC0) {
    length = 2, value = lead & 0x1Fu, smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, value = lead & 0x0Fu, smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, value = lead & 0x07u, smallest = 0x10000;
  } else {
    return {Utf8Step::Kind::Invalid, 0, 1};
  }
  for (std::size_t i = 1; i < length; ++i) {
    // Reached only when the bytes so far have the right form, so more input may complete them.
    if (i >= bytes.size()) return {Utf8Step::Kind::Incomplete, 0, bytes.size()};
    const auto next = static_cast<unsigned char>(bytes[i]);
    // Taking just the lead byte lets decoding resume at this one, which may start a character.
    if ((next & 0xC0) != 0x80) return {Utf8Step::Kind::Invalid, 0, 1};
    value = (value << 6) | (next & 0x3Fu);
  }
  // Surrogates and values past 10FFFF are not characters, though their bytes are well formed.
  if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    return {Utf8Step::Kind::Invalid, 0, 1};
  }
  return {Utf8Step::Kind::Character, static_cast<char32_t>(value), length};
}

}  // namespace z::present
