#pragma once
namespace z {

struct Program;

// Pushes backgroundColor and palette to the display, switching the third palette on or off.
void applyPalette(Program& program);

}  // namespace z
