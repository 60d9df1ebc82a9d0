#include "display/parse_number.h"

#include <cstdint>
#include <string>

#include "display/decimal_text.h"
#include "display/numeric.h"

namespace z {

namespace {

// Decimal exponents (of the first significant digit) beyond these overflow or give 0.
constexpr std::int64_t kLargestExponent = 38;
constexpr std::int64_t kSmallestExponent = -55;
// Exponent digits beyond this value cannot change the outcome; stop counting there.
constexpr std::int64_t kExponentCap = 1'000'000;
// The largest magnitude of the program's real type is 2^127 - 2^103 (about 1.7E+38);
// a value that rounds above it, from halfway to 2^127 on, overflows.
constexpr double kOverflowFrom = 0x1p127 - 0x1p102;
constexpr std::uint32_t kLargestBasedValue = 0xFFFF;

constexpr char toCapital(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The characters of a text one at a time, in capitals, with blanks passed over.
class TextReader {
 public:
  explicit TextReader(std::string_view text) : text_(text) {}
  // The next character that is not a blank, or '\0' at the end (NUL fits no rule either).
  char peek() {
    while (position_ < text_.size() && isBlank(text_[position_])) ++position_;
    return position_ < text_.size() ? toCapital(text_[position_]) : '\0';
  }
  void advance() { ++position_; }
  bool take(char c) {
    if (peek() != c) return false;
    advance();
    return true;
  }
  // The value of the next character as a digit of the base, or -1.
  int digit(int base) {
    const char c = peek();
    int value = -1;
    if (c >= '0' && c <= '9') value = c - '0';
    if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
    return value < base ? value : -1;
  }

 private:
  std::string_view text_;
  std::size_t position_ = 0;
};

// After "&": H and hexadecimal digits, O and octal digits, or octal digits directly. The
// 16 bits are a signed integer.
std::optional<float> readBasedInteger(TextReader& in) {
  int base = 8;
  if (in.take('H')) {
    base = 16;
  } else {
    in.take('O');
  }
  std::uint32_t value = 0;
  for (int d = in.digit(base); d >= 0; d = in.digit(base)) {
    value = value * static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(d);
    if (value > kLargestBasedValue) return std::nullopt;
    in.advance();
  }
  return static_cast<float>(wrap16(static_cast<std::int32_t>(value)));
}

// The significant digits of a decimal number (no leading zeros) and the power of ten that
// scales them as an integer.
struct DecimalDigits {
  std::string significant;
  std::int64_t scale = 0;
};

DecimalDigits readMantissa(TextReader& in) {
  DecimalDigits number;
  bool afterPoint = false;
  for (;;) {
    const int d = in.digit(10);
    if (d >= 0) {
      if (d != 0 || !number.significant.empty()) number.significant += static_cast<char>('0' + d);
      if (afterPoint) --number.scale;
    } else if (in.peek() == '.' && !afterPoint) {
      afterPoint = true;
    } else {
      return number;
    }
    in.advance();
  }
}

std::int64_t readExponent(TextReader& in) {
  if (!in.take('E') && !in.take('D')) return 0;
  const bool negative = in.take('-');
  if (!negative) in.take('+');
  std::int64_t exponent = 0;
  for (int d = in.digit(10); d >= 0; d = in.digit(10)) {
    if (exponent < kExponentCap) exponent = exponent * 10 + d;
    in.advance();
  }
  return negative ? -exponent : exponent;
}

// The type suffixes "%", "#" and "!" need no rule of their own: like every character that
// fits no rule, they end the number.
std::optional<float> readDecimal(TextReader& in) {
  const bool negative = in.take('-');
  if (!negative) in.take('+');
  DecimalDigits number = readMantissa(in);
  number.scale += readExponent(in);
  if (number.significant.empty()) return 0.0f;

  const auto digitCount = static_cast<std::int64_t>(number.significant.size());
  const std::int64_t leadingExponent = number.scale + digitCount - 1;
  if (leadingExponent > kLargestExponent) return std::nullopt;
  if (leadingExponent < kSmallestExponent) return 0.0f;

  const std::string text = number.significant + 'e' + std::to_string(number.scale);
  const double value = readDecimalText(text);
  if (value >= kOverflowFrom) return std::nullopt;
  const auto single = static_cast<float>(value);
  // A value too small for a real reads as 0, never as a negative zero.
  if (single == 0.0f) return 0.0f;
  return negative ? -single : single;
}

}  // namespace

std::optional<float> parseNumber(std::string_view text) {
  TextReader in(text);
  if (in.take('&')) return readBasedInteger(in);
  return readDecimal(in);
}

}  // namespace z
