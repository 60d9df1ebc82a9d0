#pragma once
// Operations on the parameter set as a whole.
namespace z {

struct Program;

void saveLastPattern(Program& program);  // lastPattern := the current pattern fields
void swapLastPattern(Program& program);  // exchange them; patternAge := 0
void fitDrawingArea(Program& program);   // bound the ring size, square the area for 8 copies

}  // namespace z
