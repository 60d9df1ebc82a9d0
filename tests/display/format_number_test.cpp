#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

#include "display/screen.h"

namespace z {
namespace {

struct RealCase {
  float value;
  const char* text;
  friend std::ostream& operator<<(std::ostream& out, const RealCase& c) {
    return out << static_cast<double>(c.value) << " as \"" << c.text << "\"";
  }
};

class RealText : public ::testing::TestWithParam<RealCase> {};

TEST_P(RealText, SevenSignificantDigitsHalfUp) {
  EXPECT_EQ(formatNumber(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RealText,
    ::testing::Values(
        RealCase{5.0f, " 5"}, RealCase{-5.0f, "-5"}, RealCase{0.05f, " .05"}, RealCase{0.5f, " .5"},
        RealCase{-2.5f, "-2.5"}, RealCase{2.5f, " 2.5"}, RealCase{3.14159f, " 3.14159"},
        RealCase{1000000.0f, " 1000000"}, RealCase{10000000.0f, " 1E+07"},
        RealCase{12345678.0f, " 1.234568E+07"}, RealCase{0.0000001f, " .0000001"},
        RealCase{0.00000001f, " 1E-08"}, RealCase{0.01234567f, " 1.234567E-02"},
        RealCase{0.0f, " 0"}, RealCase{-0.0f, " 0"},
        // Exact ties at the eighth digit round up, away from zero, even towards an odd digit.
        RealCase{1234567.5f, " 1234568"}, RealCase{1234568.5f, " 1234569"},
        RealCase{-1234568.5f, "-1234569"}, RealCase{10000005.0f, " 1.000001E+07"},
        RealCase{16777215.0f, " 1.677722E+07"},
        // Just below a tie the exact value decides: the nearest float to 0.12345675 is below.
        RealCase{0.12345675f, " .1234567"},
        // Rounding that carries into a new digit.
        RealCase{9999999.5f, " 1E+07"}, RealCase{0.99999999f, " 1"},
        // Fixed notation at its edges.
        RealCase{0.1234567f, " .1234567"}, RealCase{1234567.0f, " 1234567"},
        RealCase{123.4567f, " 123.4567"}, RealCase{-0.0001f, "-.0001"},
        RealCase{0.00000012f, " 1.2E-07"},
        // Extremes of the single-precision range.
        RealCase{std::numeric_limits<float>::max(), " 3.402823E+38"},
        RealCase{std::numeric_limits<float>::min(), " 1.175494E-38"},
        RealCase{std::numeric_limits<float>::denorm_min(), " 1.401298E-45"}));

TEST(RealTextTies, PointOneTwoThreeFourFiveSixSevenFiveIsNotATie) {
  // Documents the case above: the float nearest 0.12345675 lies below the decimal tie.
  EXPECT_LT(static_cast<double>(0.12345675f), 0.12345675);
}

TEST(RealTextOddValues, NonFiniteValuesStillGiveText) {
  EXPECT_EQ(formatNumber(std::numeric_limits<float>::infinity()), " INF");
  EXPECT_EQ(formatNumber(-std::numeric_limits<float>::infinity()), "-INF");
  EXPECT_EQ(formatNumber(std::numeric_limits<float>::quiet_NaN()), " NAN");
}

TEST(IntegerText, SignThenDigits) {
  const std::pair<int, const char*> cases[] = {
      {0, " 0"}, {5, " 5"}, {-5, "-5"}, {32767, " 32767"}, {-32768, "-32768"}, {100, " 100"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(formatNumber(static_cast<i16>(value)), text);
}

}  // namespace
}  // namespace z
