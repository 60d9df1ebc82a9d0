/*
 * Runs the loop behind the tailor screens: draw one, handle keys until Tab or ESC, then step to
 * the next screen or leave. The mark's position and the screen shown live in the program's
 * EditorState and nothing here resets them, so they carry over from one screen to the next.
 */
#include "screens/parameter_editor.h"

#include <array>
#include <string>

#include "model/program.h"
#include "screens/screens.h"
#include "screens/tailor_screens.h"
#include "screens/value_entry.h"

namespace z {

namespace {

constexpr int kRowsWithMark = 23;

constexpr std::array kFooter{
    ScreenText{21, 13, kTitleColor, "Hit Tab for the next screen, or use arrow keys to move",
               false},
    ScreenText{22, 19, kTitleColor, "cursor, ENTER to select.   ESC to return.", true},
};

enum class LoopExit { NextScreen, Leave };

// Moves the mark: erases it where it stood, then draws it at the new place.
void moveMark(Program& program, char scanCode) {
  EditorState& editor = program.editor;
  Screen& screen = program.display.screen;
  // markColumn still holds the column last drawn, so the old mark is erased before cursorColumn
  // changes.
  screen.setCursor(editor.cursorRow, editor.markColumn);
  screen.printText(" ", false);
  switch (scanCode) {
    case kScanUp:
      // Rows wrap both ways: up from 1 goes to 23, and down from 23 gives 23 % 23 + 1 = 1.
      editor.cursorRow = editor.cursorRow == 1 ? kRowsWithMark : editor.cursorRow - 1;
      break;
    case kScanDown:
      editor.cursorRow = editor.cursorRow % kRowsWithMark + 1;
      break;
    default:  // Left and Right both switch to the other column.
      editor.cursorColumn = 1 - editor.cursorColumn;
      break;
  }
  drawCursorMark(program);
}

bool movesMark(char scanCode) {
  return scanCode == kScanUp || scanCode == kScanDown || scanCode == kScanLeft ||
         scanCode == kScanRight;
}

LoopExit runKeyLoop(Program& program) {
  for (;;) {
    const std::string key = program.display.keyboard.waitForKey();
    const char first = key.front();
    // For a one-character key back() equals front(), so the scan code counts only after a leading
    // zero character.
    const char second = key.back();
    if (first == kKeyTab) return LoopExit::NextScreen;
    if (first == kKeyEscape) return LoopExit::Leave;
    if (first == kKeyEnter) {
      enterValue(program);
    } else if (first == '\0' && movesMark(second)) {
      moveMark(program, second);
    }
  }
}

}  // namespace

void drawCursorMark(Program& program) {
  EditorState& editor = program.editor;
  Screen& screen = program.display.screen;
  // With the global step of 46 the mark stands in column 1 or 47; with the dot step of 23, in 1 or
  // 24.
  editor.markColumn = editor.cursorColumn * editor.columnStep + 1;
  screen.setCursor(editor.cursorRow, editor.markColumn);
  screen.setCursorShape(0, screen.cursorStartLine(), screen.cursorStopLine());
  screen.setColor(kMarkColor);
  screen.printText(">", false);
}

void drawEditorScreen(Program& program) {
  // Set first, because drawCursorMark works out its column from the step.
  program.editor.columnStep = columnStepOf(program);
  program.display.screen.clearScreen();
  drawCursorMark(program);
  drawTailorScreen(program);
  drawTexts(program.display.screen, kFooter);
  drawCursorMark(program);
}

void runParameterEditor(Program& program) {
  Screen& screen = program.display.screen;
  EditorState& editor = program.editor;
  screen.setScreenMode(kTextMode);
  for (;;) {
    drawEditorScreen(program);
    if (runKeyLoop(program) == LoopExit::Leave) break;
    // Global, dot 1, dot 2, file screen, and round again.
    editor.editorScreen = (editor.editorScreen + 2) % 4 - 1;
  }
}

}  // namespace z
