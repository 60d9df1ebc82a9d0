#include "screens/value_entry.h"

#include <string>

#include "display/line_entry.h"
#include "display/parse_number.h"
#include "model/program.h"
#include "model/state_operations.h"
#include "screens/entry_item.h"
#include "screens/error_locations.h"
#include "screens/parameter_editor.h"
#include "screens/tailor_screens.h"

namespace z {

namespace {

constexpr int kPromptRow = 23;
constexpr int kPromptBlanks = 36;

// Reads lines until one holds exactly one item; a refused line is answered by
// "?Redo from start" on the row below it.
std::string readItem(Display& display) {
  for (;;) {
    const std::string line = readLine(display, "New Value: ");
    if (const auto item = singleItem(line)) return std::string(*item);
    display.screen.printText("?Redo from start", true);
  }
}

}  // namespace

void enterValue(Program& program) {
  Screen& screen = program.display.screen;
  ParameterSet& params = program.params;
  screen.setCursor(kPromptRow, 1);
  screen.setColor(kMarkColor);
  const std::string item = readItem(program.display);

  // Every entry empties the ring and restarts the pattern's age, whatever it is for.
  clearGenerations(program);
  params.patternAge = 0;
  const std::optional<float> value = parseNumber(item);
  if (value) {
    program.editor.newValue = *value;
  } else {
    program.errorTrap.raise(kOverflow, kLocationEditorConversion);
  }

  screen.setCursor(kPromptRow, 1);
  screen.printText(std::string(kPromptBlanks, ' '), false);

  const std::optional<ScreenField> field = fieldUnderCursor(program);
  if (!field) return;
  // A number too large to convert, or too large for an integer field, leaves it as it was.
  if (value) {
    if (const auto stored = valueFor(field->parameter, program.editor.newValue)) {
      store(field->parameter, *stored);
    } else {
      program.errorTrap.raise(kOverflow, kLocationEditorStore);
    }
  }
  if (field->field->has(kRefitsArea)) fitDrawingArea(program);
  drawEditorScreen(program);
}

}  // namespace z
