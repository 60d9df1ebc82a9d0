#include "engine/movers.h"
#include "model/program.h"

namespace z {

AreaPoint stepRandomDots(Program& program, int d) {
  Random& random = program.display.random;
  Dot& dot = program.dot(d);
  // x is drawn first; both start at 1, not at the area's lower bounds.
  const i16 x = wrap16(random.randomUpTo(program.params.areaMaxX));
  const i16 y = wrap16(random.randomUpTo(program.params.areaMaxY));
  dot.curX = x;
  dot.curY = y;
  return {x, y};
}

}  // namespace z
