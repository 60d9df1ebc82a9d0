#pragma once
// UTF-8, the text form of the window's typed text and of the terminal.
#include <cstddef>
#include <string>
#include <string_view>

namespace z::present {

void appendUtf8(std::string& out, char32_t character);

struct Utf8Step {
  enum class Kind { Character, Invalid, Incomplete };
  Kind kind;
  char32_t character;  // for Character
  std::size_t length;  // bytes taken: the character's, or 1 for an invalid byte
};

// Decodes the first character of `bytes` (not empty). Incomplete: the bytes are the start of
// a character whose remaining bytes are still to come.
Utf8Step decodeUtf8(std::string_view bytes);

}  // namespace z::present
