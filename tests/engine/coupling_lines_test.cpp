/*
 * Checks the lines that join a generation's points to their mirror images, by drawing the expected
 * chain on a second screen and comparing pixels, or by counting lit pixels. The fixture puts one
 * record in slot 1; a test then changes symmetry, drawing mode or colour settings and calls
 * drawCouplingLines directly, or drawGeneration to see how the lines fit into a full draw. In the
 * full area a mirror image lies at 319 - x or 199 - y, so (10, 20) reflects to (309, 179).
 */
#include "engine/coupling_lines.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/engine.h"
#include "engine_fixture.h"

namespace z::test {
namespace {

// One line of a chain: its end point and colour. It starts where the link before it ended.
struct ChainLink {
  int x;
  int y;
  int color;
};

class CouplingLinesTest : public EngineTest {
 protected:
  CouplingLinesTest() {
    params.symmetryCoupling = 1;
    params.drawingMode = 2;
    setSlot(1, 2, 10, 20, 30, 50, 1);
  }
  // Draws a chain on the reference screen, each line from the end of the previous one.
  void chain(int x, int y, const std::vector<ChainLink>& links) {
    for (const ChainLink& l : links) {
      reference.drawLine(x, y, l.x, l.y, l.color);
      x = l.x;
      y = l.y;
    }
  }
  // The four-line chain of (10, 20) in the full area with base colour 1.
  void fourfoldChainOfTenTwenty() {
    // With base colour 1 the sides take c1, c2, c3 and c3 again; the fourth side does not start a
    // new cycle.
    chain(10, 20, {{10, 179, 1}, {309, 179, 2}, {309, 20, 3}, {10, 20, 3}});
  }
};

TEST_F(CouplingLinesTest, FourfoldSymmetryClosesAFourSidedChain) {
  params.symmetries = 4;
  params.drawingMode = 0;  // point 1 only
  drawCouplingLines(program, 1, 1);
  fourfoldChainOfTenTwenty();
  EXPECT_TRUE(sameScreen(screen(), reference));
}

TEST_F(CouplingLinesTest, UnlistedSymmetriesDrawTheFourSidedChainToo) {
  params.drawingMode = 0;
  // Values other than 1, 2, 4 and 8 take the fourfold path, zero and negative ones included.
  for (const i16 symmetries : {i16{3}, i16{0}, i16{5}, i16{-4}, i16{32767}}) {
    screen().clearScreen();
    reference.clearScreen();
    params.symmetries = symmetries;
    drawCouplingLines(program, 1, 1);
    fourfoldChainOfTenTwenty();
    EXPECT_TRUE(sameScreen(screen(), reference)) << "symmetries " << symmetries;
  }
}

TEST_F(CouplingLinesTest, TwofoldSymmetryJoinsThePointToItsMirror) {
  params.symmetries = 2;
  drawCouplingLines(program, 1, 1);
  chain(10, 20, {{10, 179, 1}});
  chain(30, 50, {{30, 149, 1}});
  EXPECT_TRUE(sameScreen(screen(), reference));
}

TEST_F(CouplingLinesTest, OnefoldSymmetryHasNoLines) {
  params.symmetries = 1;
  drawCouplingLines(program, 1, 1);
  EXPECT_EQ(litPixelCount(screen()), 0);
}

TEST_F(CouplingLinesTest, EightfoldSymmetryTakesTheDiagonalsFromTheOtherMirror) {
  params.symmetries = 8;
  params.drawingMode = 0;
  // The rectangle kept by the eightfold path bug: SX = 319, SY = 199.
  drawCouplingLines(program, 1, 2);
  // The diagonals swap the coordinates: 199 - 20 = 179 becomes x and 10 becomes y. Points such as
  // (20, 309) lie below the last screen row, so part of the chain falls outside the screen.
  chain(10, 20,
        {{10, 179, 2},
         {179, 10, 3},
         {20, 10, 3},
         {309, 179, 3},
         {309, 20, 1},
         {20, 309, 2},
         {179, 309, 1},
         {10, 20, 1}});
  EXPECT_TRUE(sameScreen(screen(), reference));
}

TEST_F(CouplingLinesTest, TheSquareAreaCarriesTheOffset) {
  params.symmetries = 4;
  params.drawingMode = 0;
  params.areaMaxX = 198;
  params.areaOffsetX = 60;
  drawCouplingLines(program, 1, 1);
  // Reflection comes before the offset: 199 - 10 = 189, then 189 + 60 = 249.
  chain(70, 20, {{70, 179, 1}, {249, 179, 2}, {249, 20, 3}, {70, 20, 3}});
  EXPECT_TRUE(sameScreen(screen(), reference));
}

TEST_F(CouplingLinesTest, DrawingModeZeroLeavesOutTheSecondPoint) {
  params.symmetries = 2;
  // Just 0 drops the second point; -1 keeps it, although drawGeneration draws a record of mode -1
  // as a single point.
  for (const i16 mode : {i16{0}, i16{1}, i16{7}, i16{-1}}) {
    screen().clearScreen();
    reference.clearScreen();
    params.drawingMode = mode;
    drawCouplingLines(program, 1, 1);
    chain(10, 20, {{10, 179, 1}});
    if (mode != 0) chain(30, 50, {{30, 149, 1}});
    EXPECT_TRUE(sameScreen(screen(), reference)) << "drawing mode " << mode;
  }
}

TEST_F(CouplingLinesTest, UseTheCurrentDrawingModeNotTheRecordsMode) {
  params.symmetries = 2;
  params.drawingMode = 0;
  setSlot(1, 5, 10, 20, 30, 50, 1);
  drawCouplingLines(program, 1, 1);
  chain(10, 20, {{10, 179, 1}});
  EXPECT_TRUE(sameScreen(screen(), reference));
}

TEST_F(CouplingLinesTest, FollowTheColourRules) {
  params.symmetries = 4;
  params.drawingMode = 0;
  params.colorStrategy = 1;
  drawCouplingLines(program, 1, 2);
  chain(10, 20, {{10, 179, 2}, {309, 179, 2}, {309, 20, 2}, {10, 20, 2}});
  EXPECT_TRUE(sameScreen(screen(), reference));

  program.run.singleColorMode = 1;
  // The screen is not cleared between the calls. The same lines cover the same pixels, so the new
  // colour replaces the old one, and base colour 0 finally wipes the chain.
  drawCouplingLines(program, 1, 2);
  chain(10, 20, {{10, 179, 3}, {309, 179, 3}, {309, 20, 3}, {10, 20, 3}});
  EXPECT_TRUE(sameScreen(screen(), reference));

  drawCouplingLines(program, 1, 0);
  EXPECT_EQ(litPixelCount(screen()), 0);
}

TEST_F(CouplingLinesTest, DrawGenerationAddsThemOnlyWhenCouplingIsOn) {
  params.symmetries = 2;
  params.drawingMode = 0;
  setSlot(1, 0, 10, 20, 30, 50, 1);
  setPrevious(1, 50, 50);
  setPrevious(2, 50, 50);
  params.symmetryCoupling = 0;
  drawGeneration(program, 1);
  // The point and its mirror image at (10, 179), which are also the two ends of the coupling line
  // drawn next.
  EXPECT_EQ(litPixelCount(screen()), 2);
  params.symmetryCoupling = 1;
  drawGeneration(program, 1);
  chain(10, 20, {{10, 179, 1}});
  EXPECT_TRUE(sameScreen(screen(), reference));
}

TEST_F(CouplingLinesTest, AreDrawnEvenWhenTheGateHoldsTheCopiesBack) {
  params.symmetries = 2;
  params.drawingMode = 0;
  setSlot(1, 2, 10, 20, 30, 50, 1);
  // -999 holds back the figure itself, so the segment of mode 2 is missing and the coupling line
  // stands alone.
  setPrevious(1, -999, -999);
  drawGeneration(program, 1);
  chain(10, 20, {{10, 179, 1}});
  EXPECT_TRUE(sameScreen(screen(), reference));
}

}  // namespace
}  // namespace z::test
