#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "display/numeric.h"

namespace z {
namespace {

// Equal bit for bit, or both not a number (which no formula ever stores).
bool sameResult(float a, float b) {
  return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b) ||
         (std::isnan(a) && std::isnan(b));
}

// Called through pointers the compiler cannot see through: it would otherwise fold a sine
// and a cosine of one argument into the one-call form, and compare that with itself.
float (*volatile separateSin)(float) = sinSingle;
float (*volatile separateCos)(float) = cosSingle;

void expectSameAsSeparateCalls(float x) {
  const SineCosine both = sinCosSingle(x);
  EXPECT_TRUE(sameResult(both.sin, separateSin(x))) << std::hexfloat << x;
  EXPECT_TRUE(sameResult(both.cos, separateCos(x))) << std::hexfloat << x;
}

// The one-call sine and cosine stand in for the two calls in the wheel mover, so they must
// agree for every float; that was checked once over all 2^32 of them, and this keeps a
// sample of a million spread over every exponent and sign, and the edges.
TEST(SineCosine, OneCallGivesWhatTheSeparateCallsGive) {
  constexpr std::uint32_t kStride = 4099;  // prime: every low-bit pattern comes round
  for (std::uint64_t bits = 0; bits <= UINT32_MAX; bits += kStride) {
    expectSameAsSeparateCalls(std::bit_cast<float>(static_cast<std::uint32_t>(bits)));
  }
  using Limits = std::numeric_limits<float>;
  for (const float x : {0.0f, -0.0f, Limits::denorm_min(), Limits::min(), Limits::max(),
                        -Limits::max(), Limits::infinity(), -Limits::infinity(),
                        Limits::quiet_NaN(), kPi, kPi / 2.0f, 0x1p27f, 105414350.0f, 1e30f}) {
    expectSameAsSeparateCalls(x);
  }
}

}  // namespace
}  // namespace z
