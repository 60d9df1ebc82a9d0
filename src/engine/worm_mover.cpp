#include <algorithm>

#include "engine/movers.h"
#include "engine/worm_turns.h"
#include "model/program.h"

namespace z {
namespace {

// position + heading * length in 16-bit arithmetic.
i16 stepFrom(i16 position, i16 heading, i16 length) {
  return wrap16(std::int32_t{position} + std::int32_t{heading} * std::int32_t{length});
}

bool inside(i16 v, i16 low, i16 high) { return v >= low && v <= high; }

// One axis of the move: the step, reversed for good when it would leave low..high. When
// neither direction lands inside (a step longer than the room on both sides, or a zero
// heading outside the area) the heading ends as it began and the step is clamped into
// the area, so the dot comes back to the border instead of bouncing for ever.
i16 moveAlongAxis(i16 position, i16& heading, i16 length, i16 low, i16 high) {
  const i16 forward = stepFrom(position, heading, length);
  if (inside(forward, low, high)) return forward;
  heading = wrap16(-std::int32_t{heading});
  const i16 back = stepFrom(position, heading, length);
  if (inside(back, low, high)) return back;
  heading = wrap16(-std::int32_t{heading});
  return std::max(low, std::min(forward, high));
}

}  // namespace

AreaPoint stepWorm(Program& program, int d, i16 length) {
  DotParams& params = program.params.dot(d);
  // rho is the chance of going straight on; the draw is made at every step.
  if (!(program.display.random.rnd() < params.rho)) turnWorm(program, d);

  const ParameterSet& area = program.params;
  Dot& dot = program.dot(d);
  // x is settled before y.
  const i16 nx = moveAlongAxis(dot.curX, params.headingX, length, area.areaMinX, area.areaMaxX);
  const i16 ny = moveAlongAxis(dot.curY, params.headingY, length, area.areaMinY, area.areaMaxY);
  dot.curX = nx;
  dot.curY = ny;
  return {nx, ny};
}

}  // namespace z
