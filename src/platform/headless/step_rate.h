#pragma once
// The simulated clock's speed, kept exactly as it was written in decimal, so that the
// seconds a step has reached never suffer from binary rounding: at 1.1 steps a second,
// step 33 is exactly 30 seconds on.
#include <cstdint>
#include <optional>
#include <string_view>

namespace z::headless {

struct StepRate {
  // The rate is digits x 10^exponent; digits > 0.
  std::uint64_t digits = 1000;
  int exponent = 0;

  // A positive decimal number as the command line gives it ("1000", "2.5", "1.1e3", ".5"),
  // or nothing when the text is no such number, or has more significant digits than kept.
  static std::optional<StepRate> parse(std::string_view text);

  // floor(step / rate) seconds, modulo `modulus` (the day), computed without rounding.
  std::uint64_t elapsedSecondsModulo(std::uint64_t step, std::uint64_t modulus) const;
  // A later step such that every step from `step` up to it has reached the same second as
  // `step`: the first step of the next second, or step + 1 where that step lies beyond what
  // 64 bits reckon exactly.
  std::uint64_t nextSecondStep(std::uint64_t step) const;

  // The first step whose time, floor(step x 1000 / rate) milliseconds, reaches `milliseconds`:
  // ceil(milliseconds x rate / 1000); 0 where that lies beyond 64 bits.
  std::uint64_t firstStepReaching(std::uint64_t milliseconds) const;

  bool operator==(const StepRate&) const = default;
};

inline constexpr int kStepRateMaxDigits = 18;  // digits x 10 stays within 64 bits

}  // namespace z::headless
