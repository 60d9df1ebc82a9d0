#pragma once
namespace z {

struct Program;

// Pushes backgroundColor and palette to the display, switching the third palette on or off.
void applyPalette(Program& program);
// Back from a text screen to the patterns: graphics mode, the palette, a clear screen.
void returnToGraphicsMode(Program& program);

}  // namespace z
