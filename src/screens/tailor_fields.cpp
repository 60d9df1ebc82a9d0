#include "screens/tailor_fields.h"

#include "screens/editor_error_locations.h"

namespace z {

namespace {

void printValue(Screen& screen, const ScreenField& field) {
  if (const auto* integer = std::get_if<i16*>(&field.parameter)) {
    if (field.zeroShowsAll && **integer == 0) {
      screen.printText(" ALL", true);
    } else {
      screen.printNumber(**integer, true);
    }
  } else {
    screen.printNumber(*std::get<float*>(field.parameter), true);
  }
}

}  // namespace

void drawTexts(Screen& screen, std::span<const ScreenText> texts) {
  for (const ScreenText& text : texts) {
    screen.setCursor(text.row, text.column);
    screen.setColor(text.color);
    screen.printText(text.text, text.lineEnd);
  }
}

void drawFields(Screen& screen, std::span<const ScreenField> fields) {
  for (const ScreenField& field : fields) {
    const bool ownValueColumn = field.valueColumn != 0;
    if (!field.label.empty()) {
      screen.setCursor(field.row, field.labelColumn);
      screen.setColor(kLabelColor);
      screen.printText(field.label, ownValueColumn);
    }
    if (ownValueColumn) screen.setCursor(field.row, field.valueColumn);
    screen.setColor(kValueColor);
    printValue(screen, field);
  }
}

std::optional<FieldRef> fieldAt(std::span<const ScreenField> fields, int row, int cursorColumn) {
  for (const ScreenField& field : fields) {
    const bool onRow = row >= field.row && row < field.row + field.answerRows;
    const bool inColumn = field.cursorColumn == kEitherColumn || field.cursorColumn == cursorColumn;
    if (onRow && inColumn) return field.parameter;
  }
  return std::nullopt;
}

void storeValue(FieldRef field, float value, ErrorSink& errors) {
  if (float** real = std::get_if<float*>(&field)) {
    **real = value;
    return;
  }
  const std::optional<i16> rounded = roundToInt16(static_cast<double>(value));
  if (!rounded) {
    errors.raise(kOverflow, kLocationEditorStore);
    return;
  }
  *std::get<i16*>(field) = *rounded;
}

}  // namespace z
