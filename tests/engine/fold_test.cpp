/*
 * Checks that foldToUnit drops the whole part of a float and keeps the signed fraction, so that
 * results stay between -1 and 1, both excluded.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/engine.h"

namespace z {
namespace {

struct FoldCase {
  float v;
  float folded;
};

TEST(FoldToUnit, KeepsTheFractionWithTheSign) {
  constexpr FoldCase kCases[] = {
      {0.75f, 0.75f}, {-0.75f, -0.75f}, {1.0f, 0.0f}, {-1.0f, 0.0f},     {1.25f, 0.25f},
      {-2.5f, -0.5f}, {0.0f, 0.0f},     {7.0f, 0.0f}, {-32768.0f, 0.0f}, {3.125f, 0.125f},
  };
  for (const FoldCase& c : kCases) {
    EXPECT_EQ(foldToUnit(c.v), c.folded) << "v = " << c.v;
  }
}

TEST(FoldToUnit, StaysStrictlyInsideMinusOneToOne) {
  // The step 0.0625 is exact in binary, so the loop hits the whole numbers themselves, where a
  // fold could wrongly return 1 or -1.
  for (float v = -5.0f; v <= 5.0f; v += 0.0625f) {
    const float f = foldToUnit(v);
    EXPECT_GT(f, -1.0f);
    EXPECT_LT(f, 1.0f);
  }
}

TEST(FoldToUnit, NonFiniteValuesBecomeNotANumber) {
  EXPECT_TRUE(std::isnan(foldToUnit(std::numeric_limits<float>::infinity())));
  EXPECT_TRUE(std::isnan(foldToUnit(-std::numeric_limits<float>::infinity())));
  EXPECT_TRUE(std::isnan(foldToUnit(std::numeric_limits<float>::quiet_NaN())));
}

}  // namespace
}  // namespace z
