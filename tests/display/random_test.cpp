#include "display/random.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace z {
namespace {

// The generator written out in 64 bits, to check the 32-bit arithmetic against.
std::uint32_t nextState(std::uint32_t state) {
  return static_cast<std::uint32_t>((std::uint64_t{state} * 214013u + 2531011u) % 16777216u);
}

TEST(RandomSequence, SeedZeroGivesTheFirstValue) {
  Random random;
  random.seedRandom(0);
  EXPECT_EQ(random.rnd(), 3601076.0f / 16777216.0f);
  EXPECT_EQ(random.state(), 3601076u);
}

TEST(RandomSequence, StartsFromStateFive) {
  Random random;
  EXPECT_EQ(random.state(), 5u);
  EXPECT_EQ(random.rnd(), static_cast<float>(nextState(5)) / 16777216.0f);
}

TEST(RandomSequence, SeedSetsTheUpperSixteenBitsAndKeepsTheLowEight) {
  const std::pair<i16, std::uint32_t> cases[] = {
      {1, 0x000105}, {-1, 0xFFFF05}, {25755, 25755u * 256u + 5u}, {-32768, 0x800005}};
  for (const auto& [seed, state] : cases) {
    Random random;
    random.seedRandom(seed);
    EXPECT_EQ(random.state(), state) << seed;
  }
  Random random;
  random.setState(0x1234AB);
  random.seedRandom(2);
  EXPECT_EQ(random.state(), 0x0002ABu);
}

TEST(RandomSequence, FollowsTheCongruentialRuleOverALongRun) {
  Random random;
  random.seedRandom(12345);
  std::uint32_t state = random.state();
  for (int k = 0; k < 100000; ++k) {
    state = nextState(state);
    const float r = random.rnd();
    ASSERT_EQ(r, static_cast<float>(state) / 16777216.0f) << k;
    ASSERT_GE(r, 0.0f);
    ASSERT_LT(r, 1.0f);
  }
}

// The state before a given one: 214013 is odd, so it has an inverse modulo 2^24 (Newton's
// iteration doubles the number of correct low bits each round).
std::uint32_t previousState(std::uint32_t state) {
  std::uint32_t inverse = 214013u;
  for (int k = 0; k < 5; ++k) inverse *= 2u - 214013u * inverse;
  return ((state - 2531011u) * inverse) & 0xFFFFFFu;
}

TEST(RandomUpTo, UsesTheSinglePrecisionProduct) {
  // A state whose exact product with 1000 lies 2^-21 below an integer m >= 512: in single
  // precision the product rounds up to m, so the result is m + 1, not m.
  std::uint64_t target = 0xFFFFFF;
  while ((1000u * target + 8u) % 16777216u != 0) --target;
  const auto m = static_cast<int>((1000u * target + 8u) / 16777216u);
  ASSERT_GE(m, 512);
  ASSERT_EQ(static_cast<int>(1000.0 * (static_cast<double>(target) / 16777216.0)), m - 1);
  Random random;
  random.setState(previousState(static_cast<std::uint32_t>(target)));
  EXPECT_EQ(random.randomUpTo(1000), m + 1);
  EXPECT_EQ(random.state(), target);  // exactly one rnd consumed
}

TEST(RandomUpTo, FirstDrawAfterSeedZero) {
  Random random;
  random.seedRandom(0);
  // floor(10 * 3601076 / 2^24) + 1 = floor(2.146...) + 1
  EXPECT_EQ(random.randomUpTo(10), 3);
  EXPECT_EQ(random.state(), 3601076u);
}

}  // namespace
}  // namespace z
