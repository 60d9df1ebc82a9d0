/*
 * Checks that eraseGeneration takes a figure off the screen by drawing it again in colour 0, from
 * the record in the ring and the settings and previous points in force at that moment. Each test
 * draws with drawGeneration first, may change that state, then erases and inspects the screen.
 * Erasing works on pixels alone, so it also cuts through newer figures.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine_fixture.h"

namespace z::test {
namespace {

class EraseTest : public EngineTest {
 protected:
  // Both previous points lie inside the area, so the gate lets the figures through unless a test
  // moves them.
  EraseTest() {
    setPrevious(1, 40, 60);
    setPrevious(2, 70, 80);
  }
};

// Every figure but the trails is redrawn exactly, so the erase leaves the background.
TEST_F(EraseTest, RemovesEveryFigureButTheTrailsExactly) {
  // Modes 3, 4 and those above 7 are left out because they draw trails.
  for (const i16 mode : {i16{0}, i16{1}, i16{2}, i16{5}, i16{6}, i16{7}, i16{-1}, i16{-300}}) {
    for (const i16 symmetries : {i16{1}, i16{2}, i16{4}, i16{8}, i16{3}}) {
      for (const i16 coupling : {i16{0}, i16{1}}) {
        for (const i16 single : {i16{0}, i16{1}}) {
          screen().clearScreen();
          params.symmetries = symmetries;
          params.symmetryCoupling = coupling;
          program.run.singleColorMode = single;
          // Coupling lines follow this setting and not the record's mode, so it is kept in step
          // with the slot.
          params.drawingMode = mode;
          setSlot(7, mode, 10, 20, 30, 50, 2);
          drawGeneration(program, 7);
          // Without this check, a draw that put nothing on the screen would pass as a perfect
          // erase.
          ASSERT_GT(litPixelCount(screen()), 0);
          eraseGeneration(program, 7);
          EXPECT_EQ(litPixelCount(screen()), 0)
              << "mode " << mode << ", symmetries " << symmetries << ", coupling " << coupling
              << ", single colour " << single;
        }
      }
    }
  }
}

TEST_F(EraseTest, TrailsAreRedrawnFromTheCurrentPreviousPoints) {
  params.symmetries = 1;
  setSlot(1, 4, 10, 20, 30, 50, 1);
  drawGeneration(program, 1);
  // The record holds no previous points, so the erase starts its trails from where the dots'
  // previous points are now.
  setPrevious(1, 100, 20);
  setPrevious(2, 30, 150);
  eraseGeneration(program, 1);
  // The old trails stay except where the erasing lines cross them; the segment is gone.
  reference.drawLine(40, 60, 10, 20, 1);
  reference.drawLine(70, 80, 30, 50, 3);
  reference.drawLine(100, 20, 10, 20, 0);
  reference.drawLine(30, 150, 30, 50, 0);
  reference.drawLine(10, 20, 30, 50, 0);
  EXPECT_TRUE(sameScreen(screen(), reference));
}

TEST_F(EraseTest, CutsThroughNewerGenerations) {
  params.symmetries = 1;
  setSlot(1, 2, 10, 20, 30, 20, 1);  // horizontal
  setSlot(2, 2, 20, 10, 20, 30, 2);  // vertical in colour 3, crossing at (20, 20)
  drawGeneration(program, 1);
  drawGeneration(program, 2);
  eraseGeneration(program, 1);
  // Row 20 goes back to 0 from x = 10 to x = 30, the crossing pixel included; the vertical line is
  // not repaired.
  EXPECT_EQ(screen().pixel(20, 20), 0);
  EXPECT_EQ(screen().pixel(20, 19), 3);
  EXPECT_EQ(screen().pixel(20, 21), 3);
  EXPECT_EQ(screen().pixel(15, 20), 0);
}

TEST_F(EraseTest, AHeldBackGenerationCanBeErasedAndAnErasedOneHeldBack) {
  params.symmetries = 1;
  setSlot(1, 2, 10, 20, 30, 50, 1);
  setPrevious(1, -999, -999);
  drawGeneration(program, 1);
  EXPECT_EQ(litPixelCount(screen()), 0);
  setPrevious(1, 40, 60);
  drawGeneration(program, 1);
  // The gate is judged again at each call from the current previous point, not remembered from the
  // draw.
  setPrevious(1, -999, -999);
  eraseGeneration(program, 1);
  EXPECT_GT(litPixelCount(screen()), 0) << "held back at its erase, so it stays";
}

TEST_F(EraseTest, TheErasingBugChangesNothing) {
  params.symmetries = 8;
  setSlot(1, 7, 10, 20, 30, 50, 1);
  drawGeneration(program, 1);
  setSlot(2, 6, 50, 60, 80, 20, 2);
  drawGeneration(program, 2);
  eraseGeneration(program, 1);
  // The first run's screen becomes the expectation, so the two settings are compared with each
  // other and not with lines drawn by hand.
  for (int x = 0; x < kScreenWidth; ++x) {
    for (int y = 0; y < kScreenHeight; ++y) reference.setPixel(x, y, screen().pixel(x, y));
  }
  screen().clearScreen();
  params.erasingBug = 1;
  drawGeneration(program, 1);
  drawGeneration(program, 2);
  eraseGeneration(program, 1);
  EXPECT_TRUE(sameScreen(screen(), reference));
}

}  // namespace
}  // namespace z::test
