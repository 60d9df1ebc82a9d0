/*
 * Copies, swaps and resets parts of the program's state in place. The pattern fields and the
 * random state they were drawn from move together, so a pattern code still matches its fields.
 */
#include "model/state_operations.h"

#include <utility>

#include "model/program.h"

namespace z {

void saveLastPattern(Program& program) {
  // The cast copies only the PatternFields part; the other settings are not kept.
  program.params.lastPattern = static_cast<const PatternFields&>(program.params);
  program.lastPatternDrawnFrom = program.fieldsDrawnFrom;
}

void swapLastPattern(Program& program) {
  std::swap(static_cast<PatternFields&>(program.params), program.params.lastPattern);
  std::swap(program.fieldsDrawnFrom, program.lastPatternDrawnFrom);
  program.params.patternAge = 0;
}

void clearGenerations(Program& program) {
  for (GenerationRecord& record : program.ring.slots) record.mode = -1;
}

void markPatternBegan(Program& program, std::int64_t firstStep) {
  PatternBeginning& b = program.patternBeginning;
  // Assigns just the shared PatternState base; the fields below add what lies outside it.
  static_cast<PatternState&>(b) = program;
  b.randomState = program.display.random.state();
  b.rememberedTime = program.rememberedTime;
  b.timeOfDay = program.display.host.timeOfDay();
  b.firstStep = firstStep;
  b.drawnFrom = program.fieldsDrawnFrom;
}

void fitDrawingArea(Program& program) {
  ParameterSet& p = program.params;
  // More generations than the ring's 40 slots cannot be held, so a new count is drawn, which
  // advances the random state.
  if (p.generationsOnScreen > kRingSize) {
    p.generationsOnScreen = static_cast<i16>(program.display.random.randomUpTo(kRingSize));
  }
  if (p.symmetries != 8 || p.eightfoldPathBug == 1) return;

  // Eight copies need a square: the shorter screen side bounds both axes, centred.
  if (screenMinY > screenMinX) {
    p.areaMinX = screenMinY;
  } else {
    p.areaMinY = screenMinX;
  }
  constexpr float kHalfDifferenceX = static_cast<float>(screenMaxX - screenMaxY) * 0.5f;
  constexpr float kHalfDifferenceY = static_cast<float>(screenMaxY - screenMaxX) * 0.5f;
  if (screenMaxY < screenMaxX) {
    // With 318 by 198, the area's right edge becomes 198 and the offset (318 - 198) * 0.5 = 60.
    p.areaMaxX = screenMaxY;
    p.areaOffsetX = *roundToInt16(static_cast<double>(kHalfDifferenceX));
  } else {
    p.areaMaxY = screenMaxX;
    p.areaOffsetY = *roundToInt16(static_cast<double>(kHalfDifferenceY));
  }
  // Runs after the bounds shrink, pulling in dots left beyond them.
  for (Dot& dot : program.dots) {
    if (dot.curX > p.areaMaxX) dot.curX = p.areaMaxX;
    if (dot.curY > p.areaMaxY) dot.curY = p.areaMaxY;
  }
}

}  // namespace z
