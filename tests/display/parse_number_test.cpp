/*
 * Checks parseNumber from both sides: texts that give a value, down to 0 for text without a
 * number, and texts whose number is too large and give no value. The comparisons are exact, so a
 * result one float away from the expected one fails.
 */
#include "display/parse_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace z::test {
namespace {

struct ParseCase {
  std::string text;
  float value;
};

// GoogleTest finds this by its name and argument type, and shows the quoted text when a case
// fails.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << testing::PrintToString(c.text); }

class ParseNumberValue : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberValue, ReadsTheLongestNumberAtTheStart) {
  const std::optional<float> value = parseNumber(GetParam().text);
  ASSERT_TRUE(value.has_value());
  EXPECT_EQ(*value, GetParam().value);
}

// Blanks between characters are skipped, and reading stops at the first character that doesn't
// fit: "&H1G" gives 1. A bare & means octal, so "&17" is 8 + 7 = 15. Hexadecimal and octal values
// are signed 16-bit numbers, which makes &HFFFF -1.
INSTANTIATE_TEST_SUITE_P(
    Typed, ParseNumberValue,
    ::testing::Values(
        ParseCase{"1e3", 1000.0f}, ParseCase{"1E+3", 1000.0f}, ParseCase{"1000!", 1000.0f},
        ParseCase{"1 000", 1000.0f}, ParseCase{".5", 0.5f}, ParseCase{"2.5D-1", 0.25f},
        ParseCase{"2.5d-1", 0.25f}, ParseCase{"&H10", 16.0f}, ParseCase{"&h10", 16.0f},
        ParseCase{"&17", 15.0f}, ParseCase{"&O17", 15.0f}, ParseCase{"&H1G", 1.0f},
        ParseCase{"&HFFFF", -1.0f}, ParseCase{"&H8000", -32768.0f}, ParseCase{"&H7FFF", 32767.0f},
        ParseCase{"&177777", -1.0f}, ParseCase{"&8", 0.0f}, ParseCase{"&", 0.0f},
        ParseCase{"abc", 0.0f}, ParseCase{"", 0.0f}, ParseCase{"-", 0.0f}, ParseCase{"+", 0.0f},
        ParseCase{"12abc", 12.0f}, ParseCase{"1E-56", 0.0f}, ParseCase{"-1E-60", 0.0f},
        ParseCase{"0E99", 0.0f}, ParseCase{"-2.5", -2.5f}, ParseCase{"+7", 7.0f},
        ParseCase{" \t\n- 1 2 . 5", -12.5f}, ParseCase{"1.2.3", 1.2f}, ParseCase{"1e", 1.0f},
        ParseCase{"1E+", 1.0f}, ParseCase{"1E--3", 1.0f}, ParseCase{"1%5", 1.0f},
        ParseCase{"1#", 1.0f}, ParseCase{"--5", 0.0f}, ParseCase{"0.1", 0.1f},
        ParseCase{"3.1415925", 3.1415925f}, ParseCase{"000123.4500", 123.45f},
        ParseCase{"0.000001E6", 1.0f}, ParseCase{"1E38", 1e38f}, ParseCase{"1.7E38", 1.7e38f},
        ParseCase{"123456789", 123456792.0f}, ParseCase{"1,5", 1.0f}));

class ParseNumberOverflow : public ::testing::TestWithParam<std::string> {};

TEST_P(ParseNumberOverflow, IsReportedAsNoValue) {
  EXPECT_FALSE(parseNumber(GetParam()).has_value()) << GetParam();
}

// The decimal limit lies between 1.7E38, read above, and 1.8E38, although a float could hold more.
// &H10000 and &200000 are both 65536, one more than 16 bits hold.
INSTANTIATE_TEST_SUITE_P(TooLarge, ParseNumberOverflow,
                         ::testing::Values("1E39", "-1E39", "1000E36", "1.8E38", "&H10000",
                                           "&200000", "&HFFFFF", "1E1000000000000",
                                           std::string(40, '9')));

TEST(ParseNumber, ManyDigitsAreRoundedOnceToTheNearestReal) {
  // 0.1 written with 60 digits after the point still reads as the real nearest to 0.1.
  EXPECT_EQ(parseNumber("0.1" + std::string(60, '0')), 0.1f);
  // Leading zeros mustn't use up the digits that are kept.
  EXPECT_EQ(parseNumber(std::string(30, '0') + "5"), 5.0f);
  // The digits alone stand for 1E-51, too small for a float, and 1E51 is too large for one; only
  // the two exponents added together give 1.
  EXPECT_EQ(parseNumber("." + std::string(50, '0') + "1E51"), 1.0f);
}

// The sign bit is tested because -0 == 0 holds, so the equality in the table above can't tell the
// two apart.
TEST(ParseNumber, TinyValuesNeverReadAsNegativeZero) {
  const std::optional<float> value = parseNumber("-1E-50");
  ASSERT_TRUE(value.has_value());
  EXPECT_FALSE(std::signbit(*value));
}

}  // namespace
}  // namespace z::test
