#include "engine/movers.h"
#include "model/program.h"

namespace z {

void stepRandomDots(Program& program, int d) {
  Random& random = program.display.random;
  Dot& dot = program.dot(d);
  // x is drawn first; both start at 1, not at the area's lower bounds.
  dot.curX = wrap16(random.randomUpTo(program.params.areaMaxX));
  dot.curY = wrap16(random.randomUpTo(program.params.areaMaxY));
}

}  // namespace z
