/*
 * Derives a figure's colours by stepping round 1 to 3, so 3 plus 2 gives 2; overrides then follow,
 * later ones winning.
 */
#include "engine/color_triple.h"

#include "model/parameter_set.h"
#include "model/run_state.h"

namespace z {
namespace {

i16 stepColor(i16 c, i16 by) {
  const i16 sum = wrappingAdd(c, by);
  return sum > 3 ? static_cast<i16>(sum - 3) : sum;
}

}  // namespace

i16 nextColor(i16 c) { return c == 0 ? i16{0} : stepColor(c, 1); }

ColorTriple colorTriple(const ParameterSet& params, const RunState& run, i16 c) {
  ColorTriple t{c, stepColor(c, 1), stepColor(c, 2)};
  if (params.colorStrategy == 1) t.c2 = t.c3 = c;
  if (run.singleColorMode == 1) t.c1 = t.c2 = t.c3 = 3;
  // Comes last so that colour 0 still erases in single-colour mode.
  if (c == 0) t.c1 = t.c2 = t.c3 = 0;
  return t;
}

}  // namespace z
