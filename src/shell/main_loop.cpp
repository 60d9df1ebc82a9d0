/*
 * Runs patterns one generation step at a time and starts the next pattern when a step asks for it.
 * A step fills the current ring slot with new points, colours and draws it, moves on to the next
 * slot, then lets time, age and the screen colours advance before it looks for boredom or a key.
 * The random generator is shared by all of this, so the order and number of draws decide how a
 * pattern unfolds; moving a draw changes what follows from the same random state.
 */
#include "shell/main_loop.h"

#include <string>

#include "engine/engine.h"
#include "model/program.h"
#include "model/state_operations.h"
#include "shell/commands.h"
#include "shell/error_locations.h"
#include "shell/palette.h"
#include "shell/pattern_playlist.h"
#include "shell/randomizer.h"

namespace z {

namespace {

// The pattern's time moves on by dT; a time that would leave single precision stays.
void advancePatternTime(Program& program) {
  RealFormula real;
  const float advanced = real(program.patternTime + program.params.dT);
  if (real.overflowed()) {
    program.errorTrap.raise(kOverflow, kLocationPatternTime);
    return;
  }
  program.patternTime = advanced;
}

// The middle of the area, halves away from zero.
i16 areaMiddle(i16 areaMax) {
  // An areaMax of 199 gives 99.5 and so 100. Half of an i16 fits an i16 again, so the result is
  // used unchecked.
  return *roundToInt16(static_cast<double>(static_cast<float>(areaMax) * 0.5f));
}

// Dot 2 alone moves; dot 1's previous point carries the first point of the record overwritten.
void feedFromDotTwo(Program& program, GenerationRecord& record) {
  Dot& dot1 = program.dot(1);
  Dot& dot2 = program.dot(2);
  record.mode = program.params.drawingMode;
  // Must come before the record's first point is overwritten two lines on.
  dot1.prevX = record.x1;
  dot1.prevY = record.y1;
  record.x1 = dot2.prevX;
  record.y1 = dot2.prevY;
  const AreaPoint moved = moveDot(program, 2);
  record.x2 = moved.x;
  record.y2 = moved.y;
}

void feedFromBothDots(Program& program, GenerationRecord& record) {
  record.mode = program.params.drawingMode;
  const AreaPoint first = moveDot(program, 1);
  record.x1 = first.x;
  record.y1 = first.y;
  const AreaPoint second = moveDot(program, 2);
  record.x2 = second.x;
  record.y2 = second.y;
}

void feedGeneration(Program& program, GenerationRecord& record) {
  const i16 transferType = program.params.transferType;
  if (transferType == 1) {
    feedFromDotTwo(program, record);
    return;
  }
  if (transferType == 2 || transferType == 3) {
    feedFromBothDots(program, record);
    return;
  }
  if (transferType < 0 || transferType > 255) {
    program.errorTrap.raise(kIllegalFunctionCall, kLocationTransferBranch);
  }
  // Reached by types other than 1, 2 and 3, after the error too if raise returns. Draw 1 moves dot
  // 2 alone; 2 and 3 move both dots, so that is twice as likely.
  switch (program.display.random.randomUpTo(3)) {
    case 1:
      feedFromDotTwo(program, record);
      break;
    case 2:
    case 3:
      feedFromBothDots(program, record);
      break;
    default:
      break;
  }
}

void colorSlot(Program& program, GenerationRecord& record) {
  const i16 strategy = program.params.colorStrategy;
  // Strategy 3 steps from the colour the slot already holds: 1, 2, 3, then 4, which the last line
  // brings back to 1.
  if (strategy == 3) record.color = wrappingAdd(record.color, 1);
  if (strategy == 4 || record.color == 0) {
    record.color = static_cast<i16>(program.display.random.randomUpTo(3));
  }
  if (record.color > 3) record.color = static_cast<i16>(record.color - 3);
}

void advanceRing(Program& program) {
  const ParameterSet& p = program.params;
  // The slot then stays the same and nothing is erased, so drawn generations pile up on the
  // screen.
  if (p.generationsOnScreen == 0 || program.run.keepGenerations == 1) return;
  // With 20 generations on screen, slot 20 gives g = 21, which wraps to 1.
  int g = program.ring.currentSlot + 1;
  // A ring size typed above 40 waits for the next fit; meanwhile the ring wraps at 40.
  if (p.generationsOnScreen < g || g > kRingSize) g = 1;
  program.ring.currentSlot = g;
  // The old generation goes now, while its record still holds its points; the next step overwrites
  // them. Mode -1 marks a slot with nothing to erase.
  if (program.ring.slot(g).mode != -1) eraseGeneration(program, g);
}

void agePattern(Program& program) {
  const ClockText now = program.display.clock.clockText();
  if (now != program.rememberedTime) {
    program.rememberedTime = now;
    // Adds 1 per step at most, so a step that lasts three seconds ages the pattern by 1.
    program.params.patternAge = wrappingAdd(program.params.patternAge, 1);
  }
}

void driftColors(Program& program) {
  ParameterSet& p = program.params;
  Random& random = program.display.random;
  // The draw stands before the autoRun test so that it is made with AutoRun off as well; the other
  // way round, && would skip it and shift the later draws.
  if (random.rnd() < p.backgroundFluidity && program.run.autoRun == 1) {
    program.run.backgroundColor = static_cast<i16>(random.randomUpTo(16) - 1);
    applyPalette(program);
  }
  if (random.rnd() < p.paletteFluidity && program.run.autoRun == 1) {
    program.run.palette = static_cast<i16>(random.randomUpTo(p.numberOfPalettes) - 1);
    applyPalette(program);
  }
}

bool boredomStrikes(Program& program) {
  const ParameterSet& p = program.params;
  // Drawn ahead of the conditions for the same reason: each step takes this number whether or not
  // it counts.
  const float r = program.display.random.rnd();
  return program.run.autoRun == 1 && p.patternAge > p.boredomThreshold && r < p.boredomRho;
}

}  // namespace

void startNewPattern(Program& program) {
  ParameterSet& p = program.params;
  // Comes first, while the parameters are still those of the pattern that ends.
  saveLastPattern(program);
  // Noted before the draw, since repeating the draw from this state gives the same fields again.
  program.fieldsDrawnFrom = program.display.random.state();
  drawRandomPattern(program);
  for (Dot& dot : program.dots) {
    dot.prevX = kNoPreviousPoint;
    dot.prevY = kNoPreviousPoint;
  }
  for (Dot& dot : program.dots) {
    dot.curX = areaMiddle(p.areaMaxX);
    dot.curY = areaMiddle(p.areaMaxY);
  }
  program.patternTime = 0.0f;
  program.run.keepGenerations = 0;
  program.ring.currentSlot = 1;
  program.ring.slot(1).color = p.baseColor;
  clearGenerations(program);
  p.patternAge = 0;
  // Starting from the present time keeps the first step from ageing the pattern unless the clock
  // has moved on.
  program.rememberedTime = program.display.clock.clockText();
  program.display.screen.clearScreen();
  ++program.patternsStarted;
  markPatternBegan(program, program.stepsRun);
}

bool generationStep(Program& program) {
  // Taken before advanceRing changes currentSlot, so filling, colouring and drawing use one slot.
  const int g = program.ring.currentSlot;
  GenerationRecord& record = program.ring.slot(g);
  feedGeneration(program, record);
  colorSlot(program, record);
  drawGeneration(program, g);
  advanceRing(program);
  advancePatternTime(program);
  agePattern(program);
  driftColors(program);
  if (boredomStrikes(program)) return true;
  // Cleared after the boredom exit and before the key, so a request counts for the step in which
  // it was made.
  program.run.newPatternRequested = 0;
  const std::string key = program.display.keyboard.readKey();
  if (!key.empty()) dispatchCommand(program, key);
  return program.run.newPatternRequested == 1;
}

void runMainLoop(Program& program, PatternPlaylist* playlist) {
  Host& host = program.display.host;
  host.generationStepsCompleted(program.stepsRun);
  for (;;) {
    host.beginGenerationStep(program.stepsRun);
    const bool newPattern = generationStep(program);
    // Counted before a new pattern starts, so stepsRun is already the number of that pattern's
    // first step.
    ++program.stepsRun;
    host.generationStepsCompleted(program.stepsRun);
    if (!newPattern) continue;
    if (playlist != nullptr) {
      playlist->startNext(program);
    } else {
      startNewPattern(program);
    }
  }
}

}  // namespace z
