// The text form of numbers: a sign character, then the digits; reals rounded to seven
// significant digits with halves rounding up, in exponent form outside the fixed range.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "display/decimal_text.h"
#include "display/screen.h"

namespace z {

namespace {

constexpr int kSignificantDigits = 7;

std::string signOf(bool negative) { return negative ? "-" : " "; }

// A positive magnitude as the integer `digits` (no trailing zeros) times 10^exponent.
struct DecimalForm {
  std::string digits;
  int exponent;
};

// Rounds the exact decimal value of a positive real to seven significant digits, a dropped
// part of one half or more rounding up. The real's full decimal expansion (at most 112
// significant digits for a single-precision value) is written out, so the rounding looks at
// the exact value and never at an already rounded one.
DecimalForm roundToSevenDigits(double magnitude) {
  std::array<char, 160> buffer{};
  const char* const text = buffer.data();
  const char* const end = writeScientific(buffer, magnitude, 120);
  // text is "d.ddd...de[+-]xx": the first eight digits are text[0] and text[2..8].
  std::int32_t leading = text[0] - '0';
  for (int k = 2; k <= kSignificantDigits; ++k) leading = leading * 10 + (text[k] - '0');
  if (text[kSignificantDigits + 1] >= '5') ++leading;
  const char* exponentText = std::find(text, end, 'e') + 1;
  if (*exponentText == '+') ++exponentText;
  int exponent = 0;
  std::from_chars(exponentText, end, exponent);
  exponent -= kSignificantDigits - 1;
  if (leading == 10'000'000) {
    leading = 1'000'000;
    ++exponent;
  }
  while (leading % 10 == 0) {
    leading /= 10;
    ++exponent;
  }
  return {std::to_string(leading), exponent};
}

std::string fixedNotation(const DecimalForm& d) {
  const int n = static_cast<int>(d.digits.size());
  const int point = n + d.exponent;  // digits before the decimal point
  if (d.exponent >= 0) return d.digits + std::string(static_cast<std::size_t>(d.exponent), '0');
  if (point > 0) {
    const auto split = static_cast<std::size_t>(point);
    return d.digits.substr(0, split) + '.' + d.digits.substr(split);
  }
  return '.' + std::string(static_cast<std::size_t>(-point), '0') + d.digits;
}

std::string exponentNotation(const DecimalForm& d) {
  const int n = static_cast<int>(d.digits.size());
  std::string text(1, d.digits[0]);
  if (n > 1) text += '.' + d.digits.substr(1);
  const int exponent = d.exponent + n - 1;
  const int size = std::abs(exponent);
  text += exponent < 0 ? "E-" : "E+";
  text += static_cast<char>('0' + size / 10);
  text += static_cast<char>('0' + size % 10);
  return text;
}

}  // namespace

std::string formatNumber(i16 value) {
  return signOf(value < 0) + std::to_string(std::abs(std::int32_t{value}));
}

std::string formatNumber(float value) {
  const std::string sign = signOf(value < 0.0f);
  // The program's arithmetic keeps reals finite; should one slip through, it still gets a
  // readable text rather than digits of nothing.
  if (std::isnan(value)) return sign + "NAN";
  if (std::isinf(value)) return sign + "INF";
  if (value == 0.0f) return sign + '0';
  const DecimalForm d = roundToSevenDigits(std::fabs(static_cast<double>(value)));
  const int n = static_cast<int>(d.digits.size());
  const bool fixed = d.exponent >= -kSignificantDigits && n + d.exponent <= kSignificantDigits;
  return sign + (fixed ? fixedNotation(d) : exponentNotation(d));
}

}  // namespace z
