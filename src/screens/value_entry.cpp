#include "screens/value_entry.h"

#include <string>

#include "display/line_entry.h"
#include "display/parse_number.h"
#include "model/program.h"
#include "model/state_operations.h"
#include "screens/editor_error_locations.h"
#include "screens/entry_item.h"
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

bool isField(const FieldRef& field, const i16& parameter) {
  const auto* integer = std::get_if<i16*>(&field);
  return integer != nullptr && *integer == &parameter;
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

  const std::optional<FieldRef> field = fieldUnderCursor(program);
  if (!field) return;
  // A number too large to convert leaves the field as it was.
  if (value) storeValue(*field, program.editor.newValue, program.errorTrap);
  if (isField(*field, params.symmetries)) fitDrawingArea(program);
  drawEditorScreen(program);
}

}  // namespace z
