#pragma once
// How a saved picture names the pattern it shows, so that any PNG or GIF leads back to its
// pattern: a PNG text chunk under this keyword holding the code, a GIF comment
// "Pattern code: CODE".
#include <string>
#include <string_view>

namespace z::pictures {

inline constexpr std::string_view kPatternCodeKeyword = "Pattern code";

inline std::string patternCodeComment(std::string_view code) {
  return std::string(kPatternCodeKeyword) + ": " + std::string(code);
}

}  // namespace z::pictures
