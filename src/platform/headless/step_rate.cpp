#include "platform/headless/step_rate.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace z::headless {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The signed decimal exponent after 'e', saturated far beyond any finite rate.
std::optional<std::int64_t> parseExponent(std::string_view text) {
  constexpr std::int64_t kSaturation = 1'000'000'000;
  std::size_t at = 0;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  if (at == text.size()) return std::nullopt;
  std::int64_t value = 0;
  for (; at < text.size(); ++at) {
    if (!isDigit(text[at])) return std::nullopt;
    if (value < kSaturation) value = value * 10 + (text[at] - '0');
  }
  return negative ? -value : value;
}

// a x b, or nothing when it does not fit in 64 bits.
std::optional<std::uint64_t> product(std::uint64_t a, std::uint64_t b) {
  if (b != 0 && a > std::numeric_limits<std::uint64_t>::max() / b) return std::nullopt;
  return a * b;
}

// 10^n, or nothing when it does not fit in 64 bits.
std::optional<std::uint64_t> powerOfTen(int n) {
  std::optional<std::uint64_t> power = 1;
  for (int i = 0; i < n && power; ++i) power = product(*power, 10);
  return power;
}

}  // namespace

std::optional<StepRate> StepRate::parse(std::string_view text) {
  // The value as a double decides what is accepted at all: finite and above 0.
  double value = 0.0;
  const char* end = text.data() + text.size();
  const auto [rest, status] = std::from_chars(text.data(), end, value);
  if (text.empty() || status != std::errc{} || rest != end || !std::isfinite(value) ||
      value <= 0.0) {
    return std::nullopt;
  }
  // The same text once more, digit by digit, for the exact value.
  std::uint64_t digits = 0;
  int significant = 0;
  std::int64_t exponent = 0;
  std::int64_t pendingZeros = 0;  // zeros after the last nonzero digit, not yet in `digits`
  bool inFraction = false;
  std::size_t at = 0;
  for (; at < text.size() && text[at] != 'e' && text[at] != 'E'; ++at) {
    const char c = text[at];
    if (c == '.') {
      inFraction = true;
      continue;
    }
    if (!isDigit(c)) return std::nullopt;
    if (inFraction) --exponent;
    if (c == '0') {
      if (significant > 0) ++pendingZeros;
      continue;
    }
    significant += static_cast<int>(pendingZeros) + 1;
    if (significant > kStepRateMaxDigits) return std::nullopt;
    for (; pendingZeros > 0; --pendingZeros) digits *= 10;
    digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
  }
  exponent += pendingZeros;  // trailing zeros scale the digits kept
  if (at < text.size()) {
    const std::optional<std::int64_t> written = parseExponent(text.substr(at + 1));
    if (!written) return std::nullopt;
    exponent += *written;
  }
  // A finite double above 0 keeps the exponent within a few hundred of zero.
  return StepRate{digits, static_cast<int>(exponent)};
}

std::uint64_t StepRate::elapsedSecondsModulo(std::uint64_t step, std::uint64_t modulus) const {
  std::uint64_t seconds = step / digits;
  if (exponent >= 0) {
    // floor(floor(step / digits) / 10^exponent), one division by ten at a time.
    for (int i = 0; i < exponent && seconds > 0; ++i) seconds /= 10;
    return seconds % modulus;
  }
  // floor(step x 10^-exponent / digits) by long division, one decimal digit at a time,
  // keeping only the quotient's remainder modulo `modulus`.
  std::uint64_t remainder = step % digits;
  seconds %= modulus;
  for (int i = 0; i < -exponent; ++i) {
    const std::uint64_t scaled = remainder * 10;  // < 10^19: fits, digits < 10^18
    seconds = (seconds * 10 + scaled / digits) % modulus;
    remainder = scaled % digits;
  }
  return seconds;
}

std::uint64_t StepRate::nextSecondStep(std::uint64_t step) const {
  // The rate as the fraction p / q: step s has reached floor(s q / p) seconds, and second
  // n + 1 begins at step ceil((n + 1) p / q).
  const std::optional<std::uint64_t> scale = powerOfTen(std::abs(exponent));
  if (!scale) return step + 1;
  const std::optional<std::uint64_t> p = exponent >= 0 ? product(digits, *scale) : digits;
  const std::uint64_t q = exponent >= 0 ? 1 : *scale;
  const std::optional<std::uint64_t> scaledStep = product(step, q);
  if (!p || !scaledStep) return step + 1;
  const std::optional<std::uint64_t> nextStart = product(*scaledStep / *p + 1, *p);
  if (!nextStart) return step + 1;
  return *nextStart / q + (*nextStart % q != 0 ? 1 : 0);
}

std::uint64_t StepRate::firstStepReaching(std::uint64_t milliseconds) const {
  const std::optional<std::uint64_t> scaled = product(milliseconds, digits);
  const int power = exponent - 3;
  const std::optional<std::uint64_t> scale = powerOfTen(std::abs(power));
  if (!scaled || !scale) return 0;
  if (power >= 0) return product(*scaled, *scale).value_or(0);
  return *scaled / *scale + (*scaled % *scale != 0 ? 1 : 0);
}

}  // namespace z::headless
