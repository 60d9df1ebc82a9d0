// Values that the parameter screens can store may make patterns odd, but the loop must keep
// running: no crash, no hang, nothing outside a buffer (the sanitizer build checks that).
#include "program_fixture.h"
#include "shell/main_loop.h"

namespace z::test {
namespace {

// Both ends of the 16-bit range, the values around zero, and 41, one more than the forty
// generations that fit.
constexpr i16 kIntegers[] = {-32768, -1, 0, 41, 32767};
// 1e38 is itself valid, but four times as much is beyond a float, so sums and products soon
// overflow.
constexpr float kReals[] = {0.0f, -1.0f, 1e38f};

// Dot types are left out, and the mode and coupling are set here as well, so a caller that wants
// its own values must assign them afterwards.
void setEveryInteger(Program& program, i16 v) {
  ParameterSet& p = program.params;
  for (i16* field : {&p.generationsOnScreen, &p.drawingMode, &p.transferType, &p.colorStrategy,
                     &p.baseColor, &p.symmetries, &p.symmetryCoupling, &p.eightfoldPathBug,
                     &p.startupBug, &p.erasingBug, &p.boredomThreshold, &p.numberOfPalettes,
                     &p.patternAge, &program.run.backgroundColor, &program.run.palette}) {
    *field = v;
  }
  for (DotParams& d : p.dots) {
    for (i16* field : {&d.laterality, &d.turnStrategy, &d.walkLength, &d.headingX, &d.headingY,
                       &d.gliderB.x, &d.gliderB.y, &d.gliderM1.x, &d.gliderM1.y, &d.gliderM2.x,
                       &d.gliderM2.y, &d.gliderM3.x, &d.gliderM3.y, &d.gliderM4.x, &d.gliderM4.y}) {
      *field = v;
    }
  }
}

void setEveryReal(ParameterSet& p, float v) {
  for (float* field : {&p.dT, &p.boredomRho, &p.backgroundFluidity, &p.paletteFluidity}) *field = v;
  for (DotParams& d : p.dots) {
    for (float* field : {&d.rho, &d.gliderK.x, &d.gliderK.y, &d.gliderA1.x, &d.gliderA1.y,
                         &d.gliderA2.x, &d.gliderA2.y, &d.wheelRatio, &d.centerOffset}) {
      *field = v;
    }
  }
}

using HostileValuesTest = ProgramTest;

TEST_F(HostileValuesTest, TheLoopSurvivesEveryExtremeValue) {
  program.display.screen.setScreenMode(kGraphicsMode);
  program.run.autoRun = 1;  // drift and boredom take part too
  for (const i16 integer : kIntegers) {
    for (const float real : kReals) {
      // 0 to 4 are types with a layout of their own; -1 and 300 lie outside on either side.
      for (const i16 dotType : {i16{0}, i16{1}, i16{2}, i16{3}, i16{4}, i16{-1}, i16{300}}) {
        for (i16 mode = -1; mode <= 8; ++mode) {
          ParameterSet& p = program.params;
          // Has to come before the assignments below, which would otherwise be overwritten.
          setEveryInteger(program, integer);
          setEveryReal(p, real);
          for (DotParams& d : p.dots) d.dotType = dotType;
          p.drawingMode = mode;
          p.symmetryCoupling = 1;
          program.dot(1) = {static_cast<i16>(integer), integer, integer, integer};
          // Sixty steps are more than the forty slots, so an index that never wrapped would run
          // off the end. A step that returns true ends its pattern, and the next combination sets
          // the values again.
          for (int step = 0; step < 60; ++step) {
            if (generationStep(program)) break;
          }
          // Ring and clock carry over between combinations, so a bad slot stops the test here at
          // once.
          ASSERT_GE(program.ring.currentSlot, 1);
          ASSERT_LE(program.ring.currentSlot, kRingSize);
        }
      }
    }
  }
  EXPECT_NE(program.params.lastErrorCode, 0);  // such values do raise errors, and survive them
}

}  // namespace
}  // namespace z::test
