#pragma once
// The pattern engine's entries used by the main loop.
namespace z {

struct Program;

// Advances dot d (1 or 2) by one step of the mover its dotType selects.
void moveDot(Program& program, int d);
// Draws ring slot g (1..40) in its colour through all symmetry copies (and coupling lines).
void drawGeneration(Program& program, int g);
// Draws ring slot g again in colour 0.
void eraseGeneration(Program& program, int g);
// sgn(v) * (|v| - floor(|v|)) in single precision.
float foldToUnit(float v);

}  // namespace z
