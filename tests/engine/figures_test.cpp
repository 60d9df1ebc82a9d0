/*
 * Checks what drawGeneration puts on the screen for each drawing mode, and the colour rules behind
 * it. A test writes a record into slot 1, draws it, repeats the expected figure on the reference
 * screen with plain pixel, line, box and circle calls, and compares the two. Order matters on both
 * sides, because later strokes overwrite earlier ones where they meet. The ColorTripleTest cases
 * need no screen and call colorTriple and nextColor directly.
 */
#include <gtest/gtest.h>

#include <iterator>

#include "engine/color_triple.h"
#include "engine/engine.h"
#include "engine_fixture.h"

namespace z::test {
namespace {

// One copy (symmetries 1) of A = (10, 20), B = (30, 50), previous points D1 = (40, 60) and
// D2 = (70, 80), base colour 1: c1 = 1, c2 = 2, c3 = 3.
class FiguresTest : public EngineTest {
 public:
  FiguresTest() {
    params.symmetries = 1;
    setPrevious(1, 40, 60);
    setPrevious(2, 70, 80);
  }
  // Overwrites slot 1 and draws it over whatever is on the screen; a test that wants a fresh
  // picture clears first.
  void drawMode(i16 mode, i16 color = 1) {
    setSlot(1, mode, 10, 20, 30, 50, color);
    drawGeneration(program, 1);
  }
  void point() { reference.setPixel(10, 20, 1); }
  void twoPoints() {
    reference.setPixel(10, 20, 1);
    reference.setPixel(30, 50, 2);
  }
  void segment() { reference.drawLine(10, 20, 30, 50, 2); }
  // Each trail runs from a previous point to the matching current one, in c1 for the first dot and
  // c3 for the second, which leaves c2 for the segment of mode 4.
  void trails() {
    reference.drawLine(40, 60, 10, 20, 1);
    reference.drawLine(70, 80, 30, 50, 3);
  }
  void box() { reference.drawBox(10, 20, 30, 50, 1); }
  void circle() { reference.drawCircle(20, 35, 18, 1); }
  // The third corner (5, 45) is the midpoint (20, 35) moved by (-15, 10), which is half of A to B
  // turned by a quarter. The sides are drawn in this order, so A ends in colour 3, from the side
  // that returns to it.
  void triangle() {
    reference.setPixel(10, 20, 1);
    reference.drawLine(10, 20, 30, 50, 1);
    reference.drawLine(30, 50, 5, 45, 2);
    reference.drawLine(5, 45, 10, 20, 3);
  }
};

// A mode and the parts of its figure in drawing order; the second part is null when the first is
// the whole figure.
struct FigureCase {
  i16 mode;
  void (FiguresTest::*figure)();
  void (FiguresTest::*then)();
};

TEST_F(FiguresTest, EachModeDrawsItsFigure) {
  // Negative modes act like mode 0 and modes above 7 like mode 4, right out to the ends of the
  // 16-bit range.
  const FigureCase kCases[] = {
      {0, &FiguresTest::point, nullptr},
      {-1, &FiguresTest::point, nullptr},
      {-32768, &FiguresTest::point, nullptr},
      {1, &FiguresTest::twoPoints, nullptr},
      {2, &FiguresTest::segment, nullptr},
      {3, &FiguresTest::trails, nullptr},
      {4, &FiguresTest::trails, &FiguresTest::segment},
      {8, &FiguresTest::trails, &FiguresTest::segment},
      {32767, &FiguresTest::trails, &FiguresTest::segment},
      {5, &FiguresTest::box, nullptr},
      {6, &FiguresTest::circle, nullptr},
      {7, &FiguresTest::triangle, nullptr},
  };
  for (const FigureCase& c : kCases) {
    screen().clearScreen();
    reference.clearScreen();
    drawMode(c.mode);
    (this->*c.figure)();
    if (c.then != nullptr) (this->*c.then)();
    // Guards against an empty expectation, which a draw that does nothing would match.
    EXPECT_GT(litPixelCount(reference), 0);
    EXPECT_TRUE(sameScreen(screen(), reference)) << "mode " << c.mode;
  }
}

TEST_F(FiguresTest, TheCircleIsRoundedFromTheDistanceAndTheMidpoint) {
  struct CircleCase {
    AreaPoint a;
    AreaPoint b;
    int cx;
    int cy;
    int radius;
  };
  // The negative case tells rounding away from zero apart from floor(v + 0.5), which would give -3
  // and -4 for the centre instead of -4 and -5.
  constexpr CircleCase kCases[] = {
      {{10, 20}, {30, 50}, 20, 35, 18},  // distance 36.06
      {{10, 20}, {11, 20}, 11, 20, 1},   // midpoint 10.5 and radius 0.5 round up
      {{-5, -6}, {-2, -3}, -4, -5, 2},   // -3.5 and -4.5 round away from zero
      {{40, 40}, {40, 40}, 40, 40, 0},
  };
  params.startupBug = 1;  // no gate for the points left of the area
  for (const CircleCase& c : kCases) {
    screen().clearScreen();
    reference.clearScreen();
    setSlot(1, 6, c.a.x, c.a.y, c.b.x, c.b.y, 1);
    drawGeneration(program, 1);
    reference.drawCircle(c.cx, c.cy, c.radius, 1);
    EXPECT_TRUE(sameScreen(screen(), reference)) << "centre " << c.cx << "," << c.cy;
  }
}

TEST_F(FiguresTest, TheCircleCentreCarriesTheOffset) {
  params.areaOffsetX = 60;
  params.areaOffsetY = 1;
  drawMode(6);
  // The midpoint (20, 35) plus the offset (60, 1); the radius stays 18.
  reference.drawCircle(80, 36, 18, 1);
  EXPECT_TRUE(sameScreen(screen(), reference));
}

TEST_F(FiguresTest, TwoPointsOnOnePixelKeepTheSecondColour) {
  setSlot(1, 1, 10, 20, 10, 20, 1);
  drawGeneration(program, 1);
  EXPECT_EQ(screen().pixel(10, 20), 2);
}

struct TrailCase {
  AreaPoint previous1;
  AreaPoint previous2;
  bool trails;
};

TEST_F(FiguresTest, TrailsNeedPreviousPointsOnTheAreaGrid) {
  // Both ends of the grid count as inside: x from 0 to 318 and y from 0 to 198. One previous point
  // outside is enough to drop both trails.
  constexpr TrailCase kCases[] = {
      {{40, 60}, {70, 80}, true},   {{318, 198}, {1, 0}, true},   {{40, -1}, {70, 80}, false},
      {{40, 60}, {319, 80}, false}, {{40, 199}, {70, 80}, false}, {{40, 60}, {70, -999}, false},
  };
  for (const TrailCase& c : kCases) {
    screen().clearScreen();
    reference.clearScreen();
    setPrevious(1, c.previous1.x, c.previous1.y);
    setPrevious(2, c.previous2.x, c.previous2.y);
    drawMode(4);
    if (c.trails) {
      reference.drawLine(c.previous1.x, c.previous1.y, 10, 20, 1);
      reference.drawLine(c.previous2.x, c.previous2.y, 30, 50, 3);
    }
    // The segment is expected in each case, so failing the trail test does not hold the figure
    // back.
    segment();
    EXPECT_TRUE(sameScreen(screen(), reference)) << "D1 " << c.previous1.x << "," << c.previous1.y
                                                 << " D2 " << c.previous2.x << "," << c.previous2.y;
  }
}

TEST_F(FiguresTest, TheTrailTestIsMadeOnEachReflectedCopy) {
  params.symmetries = 2;
  // The unreflected copy has y = 0 and keeps its trails; the reflected one has 199 - 0 = 199, one
  // past the last row of the grid, and loses both.
  setPrevious(1, 40, 0);  // row 199 in the reflected copy
  drawMode(3);
  reference.drawLine(40, 0, 10, 20, 1);
  reference.drawLine(70, 80, 30, 50, 3);
  EXPECT_TRUE(sameScreen(screen(), reference));
}

TEST_F(FiguresTest, TheTrailGridStartsAtZeroNotAtTheAreaMinimum) {
  params.symmetries = 4;
  setPrevious(1, 319, 60);  // beyond areaMaxX unreflected, x = 0 in copies 3 and 4
  drawMode(3);
  // The two copies that are left have D1 at x = 319 - 319 = 0. The one on reflected rows uses the
  // next base colour, 2, so its trails take c1 = 2 and c3 = 1.
  reference.drawLine(0, 139, 309, 179, 2);
  reference.drawLine(249, 119, 289, 149, 1);
  reference.drawLine(0, 60, 309, 20, 1);
  reference.drawLine(249, 80, 289, 50, 3);
  EXPECT_TRUE(sameScreen(screen(), reference));
}

TEST_F(FiguresTest, WithTheStartupBugTrailsRunFromTheScreenCorners) {
  params.startupBug = 1;
  params.symmetries = 4;
  setPrevious(1, -999, -999);
  setPrevious(2, 70, 80);
  drawMode(3);
  // The far previous point is reflected and then brought to the nearest screen corner: in the
  // second copy (-999, 199 + 999) ends at (0, 199). The trail test does not apply here, or these
  // lines would be missing.
  const struct {
    int cornerX, cornerY, ax, ay, bx, by, d2x, d2y, c1, c3;
  } kCopies[] = {
      {0, 0, 10, 20, 30, 50, 70, 80, 1, 3},
      {0, 199, 10, 179, 30, 149, 70, 119, 2, 1},
      {319, 199, 309, 179, 289, 149, 249, 119, 2, 1},
      {319, 0, 309, 20, 289, 50, 249, 80, 1, 3},
  };
  for (const auto& k : kCopies) {
    reference.drawLine(k.cornerX, k.cornerY, k.ax, k.ay, k.c1);
    reference.drawLine(k.d2x, k.d2y, k.bx, k.by, k.c3);
  }
  EXPECT_TRUE(sameScreen(screen(), reference));
}

struct TripleCase {
  i16 c;
  i16 colorStrategy;
  i16 singleColorMode;
  ColorTriple want;
};

TEST(ColorTripleTest, FollowsTheColourRules) {
  // Colour 0 stays 0 under each setting, which is what lets an erase use the same drawing code.
  // Single colour mode wins over the strategy and applies for 1 but not for 2. Colours outside 1
  // to 3 are not brought into range: 5 gives (5, 3, 4), where c3 is not the successor of c2.
  constexpr TripleCase kCases[] = {
      {1, 0, 0, {1, 2, 3}}, {2, 2, 0, {2, 3, 1}}, {3, 4, 0, {3, 1, 2}}, {1, 1, 0, {1, 1, 1}},
      {3, 1, 0, {3, 3, 3}}, {2, 0, 1, {3, 3, 3}}, {1, 1, 1, {3, 3, 3}}, {0, 0, 0, {0, 0, 0}},
      {0, 1, 0, {0, 0, 0}}, {0, 0, 1, {0, 0, 0}}, {5, 0, 0, {5, 3, 4}}, {-1, 0, 0, {-1, 0, 1}},
      {2, 0, 2, {2, 3, 1}},
  };
  for (const TripleCase& c : kCases) {
    ParameterSet params;
    RunState run;
    params.colorStrategy = c.colorStrategy;
    run.singleColorMode = c.singleColorMode;
    const ColorTriple t = colorTriple(params, run, c.c);
    EXPECT_EQ(t.c1, c.want.c1) << "c " << c.c;
    EXPECT_EQ(t.c2, c.want.c2) << "c " << c.c;
    EXPECT_EQ(t.c3, c.want.c3) << "c " << c.c;
  }
}

TEST(ColorTripleTest, NextColourCyclesAndKeepsZero) {
  constexpr i16 kFrom[] = {1, 2, 3, 0, 5, -1};
  // Apart from 0, which is kept, these are c % 3 + 1 with the sign of the C++ remainder: 5 gives 2
  // + 1 = 3 and -1 gives -1 + 1 = 0.
  constexpr i16 kNext[] = {2, 3, 1, 0, 3, 0};
  for (std::size_t i = 0; i < std::size(kFrom); ++i) EXPECT_EQ(nextColor(kFrom[i]), kNext[i]);
}

TEST_F(FiguresTest, OneColourStrategyAndSingleColourModeColourTheWholeFigure) {
  params.colorStrategy = 1;
  drawMode(7, 2);
  reference.setPixel(10, 20, 2);
  reference.drawLine(10, 20, 30, 50, 2);
  reference.drawLine(30, 50, 5, 45, 2);
  reference.drawLine(5, 45, 10, 20, 2);
  EXPECT_TRUE(sameScreen(screen(), reference));

  program.run.singleColorMode = 1;
  // Drawn over the first triangle without clearing; both cover the same pixels, so no colour 2 may
  // remain.
  drawMode(7, 2);
  reference.setPixel(10, 20, 3);
  reference.drawLine(10, 20, 30, 50, 3);
  reference.drawLine(30, 50, 5, 45, 3);
  reference.drawLine(5, 45, 10, 20, 3);
  EXPECT_TRUE(sameScreen(screen(), reference));
}

}  // namespace
}  // namespace z::test
