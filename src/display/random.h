#pragma once
// The program's one random sequence: a 24-bit linear congruential generator.
#include <cstdint>

#include "display/numeric.h"

namespace z {

class Random {
 public:
  // Next real in [0, 1) in steps of 2^-24.
  float rnd() {
    state_ = (state_ * 214013u + 2531011u) & 0xFFFFFFu;
    return static_cast<float>(state_) / 16777216.0f;
  }
  // The upper 16 bits of the state become n as an unsigned number; the low 8 bits stay.
  void seedRandom(i16 n) {
    state_ = (static_cast<std::uint32_t>(static_cast<std::uint16_t>(n)) << 8) | (state_ & 0xFFu);
  }
  // A uniform integer 1..n: floor(n * rnd) + 1, the product rounded to single first.
  int randomUpTo(int n) {
    const float product = static_cast<float>(n) * rnd();
    return static_cast<int>(std::floor(product)) + 1;
  }
  std::uint32_t state() const { return state_; }
  void setState(std::uint32_t s) { state_ = s & 0xFFFFFFu; }

 private:
  std::uint32_t state_ = 5;
};

}  // namespace z
