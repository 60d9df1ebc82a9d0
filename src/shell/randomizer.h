/*
 * Declares two drawing-related operations that work on the caller's Program.
 */
#pragma once
namespace z {

struct Program;

void drawRandomPattern(Program& program);
void randomizeDot(Program& program, int d);

}  // namespace z
