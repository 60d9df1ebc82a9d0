/*
 * Maps the editor's screen number to the code that draws that screen and to the fields an entry
 * can edit there. Drawing and lookup branch on the same sign test, so the two must change
 * together, or an entry would edit a field other than the one shown.
 */
#include "screens/tailor_screens.h"

#include "model/program.h"
#include "screens/dot_screen.h"
#include "screens/file_screen.h"
#include "screens/global_screen.h"

namespace z {

int columnStepOf(const Program& program) {
  // Only screen 0 has the wide step; the file screen shares the dot screens' step.
  return program.editor.editorScreen == 0 ? kGlobalColumnStep : kDotColumnStep;
}

void drawTailorScreen(Program& program) {
  Screen& screen = program.display.screen;
  const int shown = program.editor.editorScreen;
  if (shown > 0) {
    drawDotScreen(screen, program.params, program.errorTrap, shown);
  } else if (shown < 0) {
    drawFileScreen(screen, program.params);
  } else {
    drawGlobalScreen(screen, program.params);
  }
}

std::optional<ScreenField> fieldUnderCursor(Program& program) {
  const EditorState& editor = program.editor;
  const int shown = editor.editorScreen;
  if (shown > 0) {
    return dotScreenFieldAt(program.params, program.errorTrap, shown, editor.cursorRow,
                            editor.cursorColumn);
  }
  const auto fields = screenFields(program.params, shown < 0 ? kFileScreen : kGlobalScreen, 1);
  return fieldAt(fields, editor.cursorRow, editor.cursorColumn);
}

}  // namespace z
