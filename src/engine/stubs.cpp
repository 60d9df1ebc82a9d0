// Placeholder definitions until the pattern engine lands; delete when it does.
#include "engine/engine.h"

namespace z {
void moveDot(Program&, int) {}
void drawGeneration(Program&, int) {}
void eraseGeneration(Program&, int) {}
float foldToUnit(float v) { return v; }
}  // namespace z
