/*
 * Checks what the parameter editor draws for a single dot, depending on that dot's dotType. The
 * expected screens are maps from row number to row text; the parameterised test adds the rows
 * common to the layouts and compares the result with the screen. Its fixture fills in the fields
 * of the different layouts at once, so a layout that shows a field of another type is caught. Two
 * further tests cover the colours and the dot types that raise an error.
 */
#include <gtest/gtest.h>

#include "screens/error_locations.h"
#include "screens_fixture.h"

namespace z::test {
namespace {

using Rows = std::map<int, std::string>;

// Labels are padded to 22 characters, filling columns 3 to 24, so values start at 25. A number
// carries a leading blank or minus sign and a trailing blank, and a fraction has no zero before
// its point.
const Rows kWormRows{
    {4, composeRow({{38, "Worm"}})},
    {6, composeRow({{3, "Laterality:           "}, {25, " 2 "}})},
    {8, composeRow({{3, "Turn Strategy:        "}, {25, " 1 "}})},
    {10, composeRow({{3, "Rho:                  "}, {25, " .5 "}})},
};

// Starts from a copy of the worm rows, replaces the title in row 4 and adds the length in row 12.
Rows walkerRows() {
  Rows rows = kWormRows;
  rows[4] = composeRow({{34, "Random Walker"}});
  rows[12] = composeRow({{3, "Length:               "}, {25, " 7 "}});
  return rows;
}

// Pairs take two value columns, 8 and 28. The -3 shows that a minus sign uses the place of the
// leading blank.
const Rows kGliderRows{
    {4, composeRow({{32, "Parametric Glider"}})},
    {6, composeRow({{10, "X"}, {30, "Y"}})},
    {8, composeRow({{3, "K:"}, {8, " .25 "}, {28, " .75 "}})},
    {9, composeRow({{3, "B:"}, {8, " 1 "}, {28, " 0 "}})},
    {10, composeRow({{3, "M1:"}, {8, " 1 "}, {28, " 2 "}})},
    {11, composeRow({{3, "M2:"}, {8, " 3 "}, {28, " 1 "}})},
    {12, composeRow({{3, "M3:"}, {8, " 2 "}, {28, " 2 "}})},
    {13, composeRow({{3, "M4:"}, {8, " 1 "}, {28, "-3 "}})},
    {14, composeRow({{3, "A1:"}, {8, " 1.5 "}, {28, " 2.5 "}})},
    {15, composeRow({{3, "A2:"}, {8, " .125 "}, {28, " 3 "}})},
    {16, composeRow({{3, "dT:"}, {18, " .03125 "}})},
};

const Rows kRandomDotsRows{{4, composeRow({{35, "Random Dots"}})}};

const Rows kHypoRows{
    {4, composeRow({{34, "Hypo Cycloid"}})},
    {6, composeRow({{3, "Wheel Ratio:          "}, {25, " .5 "}})},
    {8, composeRow({{3, "Offset from Center:   "}, {25, " .25 "}})},
    {10, composeRow({{3, "dT:                   "}, {25, " .03125 "}})},
};

struct LayoutCase {
  i16 dotType;
  Rows rows;
};

// GoogleTest calls this to name the parameter in its messages instead of dumping its bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << "dotType " << c.dotType; }

class DotScreenLayout : public ScreensTest, public ::testing::WithParamInterface<LayoutCase> {
 protected:
  DotScreenLayout() {
    program.editor.editorScreen = 2;
    DotParams& dot = params().dot(2);
    dot.laterality = 2;
    dot.turnStrategy = 1;
    dot.rho = 0.5f;
    dot.walkLength = 7;
    dot.gliderK = {0.25f, 0.75f};
    dot.gliderB = {1, 0};
    dot.gliderM1 = {1, 2};
    dot.gliderM2 = {3, 1};
    dot.gliderM3 = {2, 2};
    dot.gliderM4 = {1, -3};
    dot.gliderA1 = {1.5f, 2.5f};
    dot.gliderA2 = {0.125f, 3.0f};
    dot.wheelRatio = 0.5f;
    dot.centerOffset = 0.25f;
    // 0.03125 is 1/32 and, like the other fractions here, exact in binary, so the expected digits
    // don't depend on rounding.
    params().dT = 0.03125f;
  }
};

TEST_P(DotScreenLayout, ShowsTheFieldsOfTheDotsType) {
  params().dot(2).dotType = GetParam().dotType;
  runEditorUntilKeysRunOut({});
  Rows rows = GetParam().rows;
  rows[1] = composeRow({{1, ">"}});
  rows[2] = composeRow({{35, "Parameters for dot"}, {53, " 2 "}});
  rows[21] = kFooterRow21;
  rows[22] = kFooterRow22;
  expectRows(rows);
  EXPECT_EQ(colorAt(2, 35), 11);
  EXPECT_EQ(program.params.lastErrorCode, 0);
  // The distance between the two mark columns: 1 + 23 = 24, the last column of the labels.
  EXPECT_EQ(program.editor.columnStep, 23);
}

// Types without a layout of their own fall back to the worm. -1 and 254 are the outermost values
// accepted without an error; the last test takes their neighbours -2 and 255.
INSTANTIATE_TEST_SUITE_P(Types, DotScreenLayout,
                         ::testing::Values(LayoutCase{0, kWormRows}, LayoutCase{1, walkerRows()},
                                           LayoutCase{2, kGliderRows},
                                           LayoutCase{3, kRandomDotsRows}, LayoutCase{4, kHypoRows},
                                           LayoutCase{5, kWormRows}, LayoutCase{-1, kWormRows},
                                           LayoutCase{254, kWormRows}));

TEST_F(ScreensTest, DotScreenColoursLabelsAndValues) {
  program.editor.editorScreen = 1;
  params().dot(1).dotType = 2;
  runEditorUntilKeysRunOut({});
  EXPECT_EQ(colorAt(4, 32), 11);
  EXPECT_EQ(colorAt(6, 10), 11);
  EXPECT_EQ(colorAt(8, 3), 15);
  // Column 8 holds the blank sign place, so the first visible character of the value is at 9.
  EXPECT_EQ(colorAt(8, 9), 11);
  EXPECT_EQ(colorAt(8, 29), 11);
  EXPECT_EQ(colorAt(16, 19), 11);
  EXPECT_EQ(rowText(screen(), 2), composeRow({{35, "Parameters for dot"}, {53, " 1 "}}));
}

TEST_F(ScreensTest, ADotTypeTheBranchCannotTakeFailsAtEveryDrawAndShowsAWorm) {
  for (const i16 dotType : {i16{300}, i16{255}, i16{-2}, i16{-32768}}) {
    // Cleared on each pass, or the error left by the previous dot type would satisfy the checks
    // below.
    params().lastErrorCode = 0;
    params().lastErrorLocation = 0;
    program.editor.editorScreen = 1;
    params().dot(1).dotType = dotType;
    // A value other than the default shows that the fallback layout still prints this dot's own
    // fields.
    params().dot(1).laterality = 3;
    runEditorUntilKeysRunOut({});
    EXPECT_EQ(params().lastErrorCode, kIllegalFunctionCall) << dotType;
    EXPECT_EQ(params().lastErrorLocation, kLocationDotLayoutDraw);
    EXPECT_EQ(rowText(screen(), 4), composeRow({{38, "Worm"}}));
    EXPECT_EQ(rowText(screen(), 6), composeRow({{3, "Laterality:           "}, {25, " 3 "}}));
  }
}

}  // namespace
}  // namespace z::test
