#include "engine/engine.h"
#include "engine/error_locations.h"
#include "engine/movers.h"
#include "engine/selector.h"
#include "model/program.h"

namespace z {
namespace {

// Runs the mover of dot type 0..4.
void runMover(Program& program, int d, int type) {
  switch (type) {
    case 0:
      stepWorm(program, d, 1);
      break;
    case 1:
      stepWorm(program, d, program.params.dot(d).walkLength);
      break;
    case 2:
      stepGlider(program, d);
      break;
    case 3:
      stepRandomDots(program, d);
      break;
    default:  // 4
      stepHypoCycloid(program, d);
      break;
  }
}

}  // namespace

void moveDot(Program& program, int d) {
  Dot& dot = program.dot(d);
  dot.prevX = dot.curX;
  dot.prevY = dot.curY;

  const i16 type = program.params.dot(d).dotType;
  if (type >= 0 && type <= 4) {
    runMover(program, d, type);
    return;
  }
  if (!isLegalSelector(type)) {
    program.errorTrap.raise(kIllegalFunctionCall, kLocationDotTypeSelector);
  }
  // Any other type picks one of the five movers afresh at every step.
  runMover(program, d, program.display.random.randomUpTo(5) - 1);
}

}  // namespace z
