/*
 * Feeds the movers, the plotter and the eraser with extreme settings and far-off points to show
 * that they come through. The one explicit check is that dots of type 0 and 1 end each move inside
 * the area; beyond that a test passes by running to its end. The first test gives one extreme to
 * all the fields at once, the second mixes them at random, and the third sends odd points straight
 * to the plotter in the square area.
 */
#include <gtest/gtest.h>

#include <array>
#include <random>

#include "engine/engine.h"
#include "engine_fixture.h"

namespace z::test {
namespace {

// Both ends of the 16-bit range are here because negating, adding or multiplying them wraps. 1e38
// is close to the largest float, so ten times it already overflows to infinity.
constexpr std::array<i16, 5> kIntegers{-32768, -1, 0, 41, 32767};
constexpr std::array<float, 3> kReals{0.0f, -1.0f, 1e38f};

// Every value a user can type into the fields, and what the engine makes of them: it must
// never crash, hang or reach outside its memory, whatever the dots' positions become.
class RobustnessTest : public EngineTest {
 protected:
  // Takes callables instead of values, so one caller can repeat a constant and another can draw
  // afresh for each field. The area bounds are left alone, which keeps expectInsideArea
  // meaningful.
  template <typename PickInteger, typename PickReal>
  void setEveryField(PickInteger integer, PickReal real) {
    for (i16* field :
         {&params.generationsOnScreen, &params.drawingMode, &params.transferType,
          &params.colorStrategy, &params.baseColor, &params.symmetries, &params.symmetryCoupling,
          &params.startupBug, &program.run.singleColorMode}) {
      *field = integer();
    }
    params.dT = real();
    for (DotParams& p : params.dots) {
      for (i16* field :
           {&p.dotType, &p.laterality, &p.turnStrategy, &p.walkLength, &p.headingX, &p.headingY,
            &p.gliderB.x, &p.gliderB.y, &p.gliderM1.x, &p.gliderM1.y, &p.gliderM2.x, &p.gliderM2.y,
            &p.gliderM3.x, &p.gliderM3.y, &p.gliderM4.x, &p.gliderM4.y}) {
        *field = integer();
      }
      for (float* field : {&p.rho, &p.gliderK.x, &p.gliderK.y, &p.gliderA1.x, &p.gliderA1.y,
                           &p.gliderA2.x, &p.gliderA2.y, &p.wheelRatio, &p.centerOffset}) {
        *field = real();
      }
    }
  }

  // One generation in the main loop's order, on slot g: move, record, draw, erase.
  void generation(int g) {
    moveDot(program, 1);
    moveDot(program, 2);
    for (int d = 1; d <= 2; ++d) {
      // The type is read after the moves, and only types 0 and 1 are held to the bounds.
      const i16 type = params.dot(d).dotType;
      if (type == 0 || type == 1) expectInsideArea(d);
    }
    GenerationRecord& record = program.ring.slot(g);
    record = {params.drawingMode, dot(1).curX, dot(1).curY,
              dot(2).curX,        dot(2).curY, params.baseColor};
    drawGeneration(program, g);
    eraseGeneration(program, g);
    program.patternTime += params.dT;
  }

  // A failed ASSERT leaves only this helper; the calling test goes on.
  void expectInsideArea(int d) {
    ASSERT_GE(dot(d).curX, params.areaMinX);
    ASSERT_LE(dot(d).curX, params.areaMaxX);
    ASSERT_GE(dot(d).curY, params.areaMinY);
    ASSERT_LE(dot(d).curY, params.areaMaxY);
  }
};

TEST_F(RobustnessTest, EveryFieldAtEveryExtremeForEveryMoverAndMode) {
  for (const i16 v : kIntegers) {
    for (const float r : kReals) {
      setEveryField([v] { return v; }, [r] { return r; });
      for (const i16 type : {i16{0}, i16{1}, i16{2}, i16{3}, i16{4}, v}) {
        for (const i16 mode : {i16{0}, i16{1}, i16{2}, i16{3}, i16{4}, i16{5}, i16{6}, i16{7}, v}) {
          // setEveryField has just put v into these three fields, so they are set again here for
          // the combination under test.
          params.dots[0].dotType = type;
          params.dots[1].dotType = type;
          params.drawingMode = mode;
          // Slots count from 1, and the remainder brings the step back to slot 1 after kRingSize.
          for (int step = 0; step < 12; ++step) generation(1 + step % kRingSize);
        }
      }
    }
  }
}

TEST_F(RobustnessTest, MixedExtremesAndFarOffPoints) {
  // The fixed seed repeats the same sequence of picks on every run.
  std::mt19937 pick(20240607u);
  const auto integer = [&pick] { return kIntegers[pick() % kIntegers.size()]; };
  const auto real = [&pick] { return kReals[pick() % kReals.size()]; };
  for (int trial = 0; trial < 3000; ++trial) {
    setEveryField(integer, real);
    placeDot(1, integer(), integer());
    placeDot(2, integer(), integer());
    if (trial % 2 == 0) {
      // Far-off previous points and records reach the plotter directly.
      setPrevious(1, integer(), integer());
      setPrevious(2, integer(), integer());
      const int g = 1 + trial % kRingSize;
      // C++ leaves the order in which these arguments are evaluated open, so which pick lands in
      // which coordinate can differ between compilers.
      setSlot(g, params.drawingMode, integer(), integer(), integer(), integer(), integer());
      drawGeneration(program, g);
      eraseGeneration(program, g);
    }
    for (int step = 0; step < 4; ++step) generation(1 + (trial + step) % kRingSize);
  }
}

TEST_F(RobustnessTest, TheSquareAreaWithOddPointsStaysSafe) {
  params.areaMaxX = 198;
  params.areaOffsetX = 60;
  params.symmetries = 8;
  params.symmetryCoupling = 1;
  // Turns the gate off, so that points with x below 1 reach the drawing code.
  params.startupBug = 1;
  for (const i16 a : kIntegers) {
    for (const i16 b : kIntegers) {
      for (const i16 mode : {i16{3}, i16{5}, i16{6}, i16{7}}) {
        setPrevious(1, a, b);
        setPrevious(2, b, a);
        setSlot(1, mode, a, b, b, a, 1);
        drawGeneration(program, 1);
        eraseGeneration(program, 1);
      }
    }
  }
}

}  // namespace
}  // namespace z::test
