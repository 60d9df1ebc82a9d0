/*
 * Draws a new pattern at random into the program's parameters, the general settings first and then
 * the dots. The order of the draws is part of the result: they come from one random source, so
 * adding, dropping or swapping one gives another pattern for the same seed. The area is set back
 * to the full screen and the symmetries are chosen before fitDrawingArea runs.
 */
#include "shell/randomizer.h"

#include "model/program.h"
#include "model/state_operations.h"

namespace z {

namespace {

i16 upTo(Program& program, int n) { return static_cast<i16>(program.display.random.randomUpTo(n)); }

// One coordinate's glider values, in the order they are drawn.
void randomizeGliderComponent(Program& program, DotParams& dot, auto component) {
  Random& random = program.display.random;
  component(dot.gliderK) = random.rnd();
  // 0 comes up one time in four, 1 the other three.
  component(dot.gliderB) = static_cast<i16>(upTo(program, 4) == 1 ? 0 : 1);
  component(dot.gliderM1) = upTo(program, 3);
  component(dot.gliderM2) = upTo(program, 3);
  component(dot.gliderM3) = upTo(program, 3);
  component(dot.gliderM4) = upTo(program, 3);
  component(dot.gliderA1) = random.rnd() * 2.0f * kPi;
  component(dot.gliderA2) = random.rnd() * 2.0f * kPi;
}

}  // namespace

void randomizeDot(Program& program, int d) {
  Random& random = program.display.random;
  DotParams& dot = program.params.dot(d);
  dot.laterality = upTo(program, 3);
  dot.turnStrategy = upTo(program, 2);
  // Gives 4 to 23.
  dot.walkLength = static_cast<i16>(upTo(program, 20) + 3);
  dot.rho = random.rnd();
  // The heading starts as (1, 0) for laterality 1 and as (1, 1) for the others.
  dot.headingX = 1;
  dot.headingY = static_cast<i16>(dot.laterality == 1 ? 0 : 1);
  // The lambda returns a reference, so the assignments reach the dot itself. All eight x values
  // are drawn before the first y value.
  randomizeGliderComponent(
      program, dot, [](auto& pair) -> auto& { return pair.x; });
  randomizeGliderComponent(
      program, dot, [](auto& pair) -> auto& { return pair.y; });
  // A full turn split into 151 to 200 steps. dT is shared by both dots, so the value from the
  // later randomizeDot call stands.
  program.params.dT = (kPi * 2.0f) / static_cast<float>(upTo(program, 50) + 150);
  dot.wheelRatio = random.rnd();
  // Scaled by the ratio so that it cannot exceed it: 0.5 * 0.4 = 0.2.
  dot.centerOffset = dot.wheelRatio * random.rnd();
}

void drawRandomPattern(Program& program) {
  ParameterSet& p = program.params;
  p.generationsOnScreen = static_cast<i16>(upTo(program, 30) + 3);
  p.symmetryCoupling = static_cast<i16>(upTo(program, 5) == 1 ? 1 : 0);
  p.areaMinX = screenMinX;
  p.areaMinY = screenMinY;
  p.areaMaxX = screenMaxX;
  p.areaMaxY = screenMaxY;
  p.areaOffsetX = 0;
  p.areaOffsetY = 0;
  // Half the patterns get 0, which stops the ring from advancing and erasing; the size of 4 to 33
  // drawn above is then dropped.
  if (upTo(program, 2) == 1) p.generationsOnScreen = 0;
  p.colorStrategy = upTo(program, 4);
  p.baseColor = upTo(program, 3);
  // All three draws happen: 1 with 1/2, 4 with 1/4, 8 and 2 with 1/8 each.
  p.symmetries = 2;
  if (upTo(program, 2) == 1) p.symmetries = 8;
  if (upTo(program, 2) == 1) p.symmetries = 4;
  if (upTo(program, 2) == 1) p.symmetries = 1;
  fitDrawingArea(program);
  // Modes 5..7 are drawn again one time in three, which makes them rarer.
  for (;;) {
    p.drawingMode = static_cast<i16>(upTo(program, 8) - 1);
    // Drawn for modes 0 to 4 as well, so each round takes two draws.
    const i16 again = upTo(program, 3);
    if (!(p.drawingMode > 4 && again == 1)) break;
  }
  p.transferType = upTo(program, 3);
  switch (p.transferType) {
    case 1:  // dot 1 stands still; its type keeps its earlier value
      p.dot(2).dotType = static_cast<i16>(upTo(program, 5) - 1);
      // With dot 2 first, the dT that stands is the one from dot 1's call.
      randomizeDot(program, 2);
      randomizeDot(program, 1);
      break;
    case 2:
      p.dot(1).dotType = static_cast<i16>(upTo(program, 5) - 1);
      p.dot(2).dotType = p.dot(1).dotType;
      randomizeDot(program, 1);
      randomizeDot(program, 2);
      break;
    // Both types are drawn separately here, so they can differ, unlike the copied type above.
    default:
      p.dot(1).dotType = static_cast<i16>(upTo(program, 5) - 1);
      p.dot(2).dotType = static_cast<i16>(upTo(program, 5) - 1);
      randomizeDot(program, 1);
      randomizeDot(program, 2);
      break;
  }
}

}  // namespace z
