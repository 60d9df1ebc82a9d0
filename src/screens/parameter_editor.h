#pragma once
// The parts of the parameter editor that value entry uses too.
namespace z {

struct Program;

// Clears the text screen and draws the tailor screen shown, its footer and the cursor mark.
void drawEditorScreen(Program& program);
// The ">" at the cursor's row and column, in colour 12, with the text cursor hidden.
void drawCursorMark(Program& program);

}  // namespace z
