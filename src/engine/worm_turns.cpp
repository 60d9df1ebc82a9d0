#include "engine/worm_turns.h"

#include <cstdlib>

#include "engine/error_locations.h"
#include "engine/selector.h"
#include "model/program.h"

namespace z {
namespace {

// -1 or +1 with equal chance (one draw).
i16 randomSign(Random& random) { return static_cast<i16>(2 * random.randomUpTo(2) - 3); }

// Table A and B row 1: an axis heading turns by a right angle, a diagonal one becomes
// vertical and a zero one horizontal.
void turnRightAngle(DotParams& dot, Random& random) {
  if (dot.headingX == 0) {
    dot.headingX = randomSign(random);
    dot.headingY = 0;
  } else {
    dot.headingY = randomSign(random);
    dot.headingX = 0;
  }
}

void turnFresh(DotParams& dot, Random& random, int row) {
  switch (row) {
    case 1:
      turnRightAngle(dot, random);
      break;
    case 2:
      // Any of the eight directions.
      do {
        dot.headingX = static_cast<i16>(random.randomUpTo(3) - 2);
        dot.headingY = static_cast<i16>(random.randomUpTo(3) - 2);
      } while (dot.headingX == 0 && dot.headingY == 0);
      break;
    default:
      // One of the four diagonals.
      dot.headingX = randomSign(random);
      dot.headingY = randomSign(random);
      break;
  }
}

// Table B row 2: one heading component steps by +-1, wrapping 2 to -1 and -2 to 1; a step
// that would stop the dot is drawn again.
void turnRelativeStep(DotParams& dot, Random& random) {
  for (;;) {
    const bool alongX = random.randomUpTo(2) - 1 == 1;
    const i16 delta = randomSign(random);
    i16& h = alongX ? dot.headingX : dot.headingY;
    const i16 o = alongX ? dot.headingY : dot.headingX;
    i16 n = wrappingAdd(h, delta);
    if (std::abs(int{n}) > 1) n = wrap16(3 * std::int32_t{h} - 2 * std::int32_t{n});
    if (n == 0 && o == 0) continue;
    h = n;
    return;
  }
}

void turnRelative(DotParams& dot, Random& random, int row) {
  switch (row) {
    case 1:
      turnRightAngle(dot, random);
      break;
    case 2:
      turnRelativeStep(dot, random);
      break;
    default:
      // Reverse along one axis.
      if (random.randomUpTo(2) == 1) {
        dot.headingX = wrap16(-std::int32_t{dot.headingX});
      } else {
        dot.headingY = wrap16(-std::int32_t{dot.headingY});
      }
      break;
  }
}

}  // namespace

void turnWorm(Program& program, int d) {
  DotParams& dot = program.params.dot(d);
  Random& random = program.display.random;
  if (!isLegalSelector(dot.laterality)) {
    program.errorTrap.raise(kIllegalFunctionCall, kLocationLateralitySelector);
  }
  // Rows 1 and 2 by laterality; every other value takes row 0.
  const int row = dot.laterality == 1 || dot.laterality == 2 ? dot.laterality : 0;
  if (dot.turnStrategy == 1) {
    turnFresh(dot, random, row);
  } else {
    turnRelative(dot, random, row);
  }
}

}  // namespace z
