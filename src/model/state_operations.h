#pragma once
// The operations that only change the run's state: what the editor, the file commands and
// the command keys share without reaching up to the main loop.
#include <cstdint>

namespace z {

struct Program;

void saveLastPattern(Program& program);   // lastPattern := the current pattern fields
void swapLastPattern(Program& program);   // exchange them; patternAge := 0
void fitDrawingArea(Program& program);    // bound the ring size, square the area for 8 copies
void clearGenerations(Program& program);  // every ring slot empty; colours and points stay
// The screen and the ring have just been cleared: the pattern on screen begins here, and its
// first generation step will be `firstStep` of the run.
void markPatternBegan(Program& program, std::int64_t firstStep);

}  // namespace z
