#include "engine/engine.h"
#include "engine/error_locations.h"
#include "engine/movers.h"
#include "engine/selector.h"
#include "model/program.h"

namespace z {
namespace {

// Runs the mover of dot type 0..4.
AreaPoint runMover(Program& program, int d, int type) {
  switch (type) {
    case 0:
      return stepWorm(program, d, 1);
    case 1:
      return stepWorm(program, d, program.params.dot(d).walkLength);
    case 2:
      return stepGlider(program, d);
    case 3:
      return stepRandomDots(program, d);
    default:  // 4
      return stepHypoCycloid(program, d);
  }
}

}  // namespace

AreaPoint moveDot(Program& program, int d) {
  Dot& dot = program.dot(d);
  dot.prevX = dot.curX;
  dot.prevY = dot.curY;

  const i16 type = program.params.dot(d).dotType;
  if (type >= 0 && type <= 4) return runMover(program, d, type);
  if (!isLegalSelector(type)) {
    program.errorTrap.raise(kIllegalFunctionCall, kLocationDotTypeSelector);
  }
  // Any other type picks one of the five movers afresh at every step.
  return runMover(program, d, program.display.random.randomUpTo(5) - 1);
}

}  // namespace z
