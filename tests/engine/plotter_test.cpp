/*
 * Puts hand-made records into slot 1, lets drawGeneration paint them and checks the screen against
 * a reference picture, against named pixels or by counting lit pixels. A picture depends on three
 * inputs that a test sets before the call: the slot (mode, two points, base colour), the previous
 * point of each dot, and the symmetry, offset and startup settings in params. Expected copies are
 * worked out by hand from the area's size. Tests that loop over cases clear the screen first,
 * because drawing adds to what is already there.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/engine.h"
#include "engine_fixture.h"

namespace z::test {
namespace {

class PlotterTest : public EngineTest {
 protected:
  // Both previous points start with x inside the area. A previous x left of it would hold back the
  // whole generation, so tests about other matters depend on these values.
  PlotterTest() {
    setPrevious(1, 50, 50);
    setPrevious(2, 60, 70);
  }
  // Edges run a to b, b to c, c to a, each with its own colour. Keep that order: edges share
  // corner pixels, and sameScreen compares the colours there too.
  void drawTriangle(AreaPoint a, AreaPoint b, AreaPoint c, int c1, int c2, int c3) {
    reference.setPixel(a.x, a.y, c1);
    reference.drawLine(a.x, a.y, b.x, b.y, c1);
    reference.drawLine(b.x, b.y, c.x, c.y, c2);
    reference.drawLine(c.x, c.y, a.x, a.y, c3);
  }
};

struct PixelCopy {
  int x;
  int y;
  int color;
};

// The eight images of the point (10, 20) in the full area (SX = 319, SY = 199), base 1.
constexpr PixelCopy kImagesOfTenTwenty[] = {
    {10, 20, 1}, {10, 179, 2}, {309, 179, 2}, {309, 20, 1},
    {20, 10, 2}, {20, 189, 1}, {299, 189, 2}, {299, 10, 1},
};

struct SymmetryCase {
  i16 symmetries;
  int copies;
};

TEST_F(PlotterTest, DrawsOneTwoFourOrEightMirrorImages) {
  // Only 1, 2 and 4 select fewer copies; the other values here, including 0, 3, 5 and -1, give all
  // eight.
  constexpr SymmetryCase kCases[] = {{1, 1}, {2, 2}, {4, 4},  {8, 8},
                                     {0, 8}, {3, 8}, {-1, 8}, {5, 8}};
  for (const SymmetryCase& c : kCases) {
    screen().clearScreen();
    reference.clearScreen();
    params.symmetries = c.symmetries;
    setSlot(1, 0, 10, 20, 30, 50, 1);
    drawGeneration(program, 1);
    // The table is ordered so that n copies are its first n entries: two give (10, 20) and its
    // image in row 199 - 20 = 179, four add the pair at x = 319 - 10 = 309.
    for (int k = 0; k < c.copies; ++k) {
      const PixelCopy& p = kImagesOfTenTwenty[k];
      reference.setPixel(p.x, p.y, p.color);
    }
    EXPECT_TRUE(sameScreen(screen(), reference)) << "symmetries " << c.symmetries;
  }
}

TEST_F(PlotterTest, CopiesAlternateTheBaseColourAndTheNextOne) {
  // Indexed by the base colour, with entry 0 as filler: 1 leads to 2, 2 to 3, and 3 wraps round to
  // 1.
  constexpr int kNext[] = {0, 2, 3, 1};
  params.symmetries = 8;
  for (const i16 base : {i16{1}, i16{2}, i16{3}}) {
    screen().clearScreen();
    setSlot(1, 0, 10, 20, 30, 50, base);
    drawGeneration(program, 1);
    for (const PixelCopy& p : kImagesOfTenTwenty) {
      const int want = p.color == 1 ? base : kNext[base];
      EXPECT_EQ(screen().pixel(p.x, p.y), want) << "base " << base << " at " << p.x << "," << p.y;
    }
  }
}

TEST_F(PlotterTest, TheSquareAreaCentresTheDiagonalCopies) {
  params.symmetries = 8;
  params.areaMaxX = 198;
  params.areaOffsetX = 60;
  setSlot(1, 0, 10, 20, 30, 50, 1);
  drawGeneration(program, 1);
  EXPECT_EQ(screen().pixel(70, 20), 1);             // copy 1
  EXPECT_EQ(screen().pixel(20 + 60, 10), 2);        // copy 5 at (y + 60, x)
  EXPECT_EQ(screen().pixel(199 - 10 + 60, 20), 1);  // copy 4
  // Three copies are checked by place; the count shows that the other five are lit as well and
  // that no two coincide.
  EXPECT_EQ(litPixelCount(screen()), 8);
}

// The apex is ((ax + bx + ay - by) / 2, (ay + by - ax + bx) / 2), here (5, 45). Fed with the
// swapped points (20, 10) and (50, 30) it gives (25, 35), which the diagonal copy shows with x and
// y exchanged, at (35, 25).
TEST_F(PlotterTest, TheDiagonalCopiesHaveTheirOwnApex) {
  params.symmetries = 8;
  setSlot(1, 7, 10, 20, 30, 50, 1);
  drawGeneration(program, 1);
  drawTriangle({10, 20}, {30, 50}, {5, 45}, 1, 2, 3);
  drawTriangle({10, 179}, {30, 149}, {5, 154}, 2, 3, 1);
  drawTriangle({309, 179}, {289, 149}, {314, 154}, 2, 3, 1);
  drawTriangle({309, 20}, {289, 50}, {314, 45}, 1, 2, 3);
  drawTriangle({20, 10}, {50, 30}, {35, 25}, 2, 3, 1);  // not the mirror (45, 5)
  drawTriangle({20, 189}, {50, 169}, {35, 174}, 1, 2, 3);
  drawTriangle({299, 189}, {269, 169}, {284, 174}, 2, 3, 1);
  drawTriangle({299, 10}, {269, 30}, {284, 25}, 1, 2, 3);
  EXPECT_TRUE(sameScreen(screen(), reference));
}

// A copy and its mirror image across the middle row, drawn copy by copy where their parts
// meet in two colours: each triangle here crosses the other's rows; the second pair is
// pushed down the screen, onto its last row.
TEST_F(PlotterTest, ACopyMeetingItsMirrorImageIsDrawnBeforeIt) {
  params.symmetries = 2;
  for (const i16 offsetY : {i16{0}, i16{95}}) {
    screen().clearScreen();
    reference.clearScreen();
    params.areaOffsetY = offsetY;
    setSlot(1, 7, 10, 90, 60, 110, 1);
    drawGeneration(program, 1);
    const auto at = [offsetY](int x, int y) { return AreaPoint{i16(x), i16(y + offsetY)}; };
    // The reference must draw the triangles in this order, since the later one decides the colour
    // where they cross. With offset 95 the corner row 110 + 95 = 205 lies below the screen.
    drawTriangle(at(10, 90), at(60, 110), at(25, 125), 1, 2, 3);
    drawTriangle(at(10, 109), at(60, 89), at(25, 74), 2, 3, 1);
    EXPECT_TRUE(sameScreen(screen(), reference)) << "offset " << offsetY;
  }
}

TEST_F(PlotterTest, TheApexRoundsHalvesAwayFromZero) {
  params.symmetries = 1;
  // (10 + 31 + 20 - 50) * 0.5 = 5.5 -> 6, (20 + 50 - 10 + 31) * 0.5 = 45.5 -> 46
  setSlot(1, 7, 10, 20, 31, 50, 1);
  drawGeneration(program, 1);
  drawTriangle({10, 20}, {31, 50}, {6, 46}, 1, 2, 3);
  EXPECT_TRUE(sameScreen(screen(), reference));
}

struct GateCase {
  const char* what;
  AreaPoint a;
  AreaPoint previous1;
  AreaPoint previous2;
  bool drawn;
};

TEST_F(PlotterTest, HoldsBackGenerationsLeftOfTheArea) {
  const GateCase kCases[] = {
      {"all inside", {10, 20}, {50, 50}, {60, 70}, true},
      {"start marker of dot 1", {10, 20}, {-999, -999}, {60, 70}, false},
      {"start marker of dot 2", {10, 20}, {50, 50}, {-999, -999}, false},
      {"first point at x = 0", {0, 20}, {50, 50}, {60, 70}, false},
      {"only a y below the area", {10, -5}, {50, -999}, {60, 70}, true},
      {"x at the bound", {1, 20}, {1, 50}, {1, 70}, true},
      {"x beyond the upper bound", {400, 20}, {50, 50}, {60, 70}, true},
  };
  params.symmetries = 1;
  for (const GateCase& c : kCases) {
    // Any nonzero startupBug opens the gate, negative values included.
    for (const i16 startupBug : {i16{0}, i16{1}, i16{-3}}) {
      screen().clearScreen();
      params.startupBug = startupBug;
      setPrevious(1, c.previous1.x, c.previous1.y);
      setPrevious(2, c.previous2.x, c.previous2.y);
      // Mode 2 joins only the two current points, yet the gate still tests the previous ones.
      setSlot(1, 2, c.a.x, c.a.y, 30, 50, 1);
      drawGeneration(program, 1);
      const bool want = c.drawn || startupBug != 0;
      EXPECT_EQ(litPixelCount(screen()) > 0, want) << c.what << ", startupBug " << startupBug;
    }
  }
}

TEST_F(PlotterTest, TheGateTestsTheSecondPointToo) {
  params.symmetries = 1;
  // Part of this segment would be visible, but one x below 1 suppresses all of it.
  setSlot(1, 2, 10, 20, -4, 50, 1);
  drawGeneration(program, 1);
  EXPECT_EQ(litPixelCount(screen()), 0);
}

TEST_F(PlotterTest, ReadsThePreviousPointsAtTheTimeOfTheCall) {
  params.symmetries = 1;
  setSlot(1, 3, 10, 20, 30, 50, 1);
  // Changed after the slot is filled, so values remembered from setSlot would give other lines.
  setPrevious(1, 100, 20);
  setPrevious(2, 30, 150);
  drawGeneration(program, 1);
  reference.drawLine(100, 20, 10, 20, 1);
  reference.drawLine(30, 150, 30, 50, 3);
  EXPECT_TRUE(sameScreen(screen(), reference));
}

TEST_F(PlotterTest, OffsetsMoveEveryCopyOnTheScreen) {
  params.symmetries = 2;
  params.areaOffsetX = 60;
  params.areaOffsetY = 3;
  setSlot(1, 2, 10, 20, 30, 50, 1);
  drawGeneration(program, 1);
  // The offset is added after mirroring: row 20 becomes 199 - 20 + 3 = 182 in the second copy.
  reference.drawLine(70, 23, 90, 53, 2);
  reference.drawLine(70, 182, 90, 152, 3);
  EXPECT_TRUE(sameScreen(screen(), reference));
}

}  // namespace
}  // namespace z::test
