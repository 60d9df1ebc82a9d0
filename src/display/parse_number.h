#pragma once
// The conversion of typed or stored text to a number, shared by value entry and the
// parameter-file reader.
#include <optional>
#include <string_view>

namespace z {

// The blanks that number reading passes over wherever they stand.
constexpr bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// Reads the longest number the text begins with and ignores the rest; a text that begins
// with no number gives 0. Empty when the number is too large: the caller raises overflow.
std::optional<float> parseNumber(std::string_view text);

}  // namespace z
