#pragma once
// The four tailor screens, chosen by editorScreen: 0 global, 1 and 2 the dots, -1 files.
#include <optional>

#include "screens/tailor_fields.h"

namespace z {

struct Program;

// The distance between the two cursor mark columns on the screen shown.
int columnStepOf(const Program& program);
// Title, labels and values of the screen shown.
void drawTailorScreen(Program& program);
// The field an entry at the cursor edits on the screen shown; empty when there is none.
std::optional<ScreenField> fieldUnderCursor(Program& program);

}  // namespace z
