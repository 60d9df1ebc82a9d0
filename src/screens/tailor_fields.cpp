/*
 * Turns the parameter table into the contents of one tailor screen. screenFields picks the table's
 * places for that screen and binds each to its parameter, drawFields prints the result, and
 * fieldAt searches it by mark position. The bound parameters are pointers to the numbers, not
 * copies, so a list must not outlive the ParameterSet it was built from.
 */
#include "screens/tailor_fields.h"

namespace z {

namespace {

void printValue(Screen& screen, const ScreenField& field) {
  if (const auto* integer = std::get_if<i16*>(&field.parameter)) {
    if (field.field->has(kZeroShowsAll) && **integer == 0) {
      screen.printText(" ALL", true);
    } else {
      screen.printNumber(**integer, true);
    }
  } else {
    screen.printNumber(*std::get<float*>(field.parameter), true);
  }
}

}  // namespace

std::vector<ScreenField> screenFields(ParameterSet& params, TailorScreen screen, int d) {
  std::vector<ScreenField> fields;
  for (const Field& field : parameterTable()) {
    for (const ScreenPlace& place : field.places) {
      // screens is a bit set, so one place can serve several screens.
      if ((place.screens & screen) == 0) continue;
      if (!field.isPair()) {
        fields.push_back({&field, place, fieldRef(field, params, d)});
        continue;
      }
      ScreenPlace x = place;
      x.cursorColumn = 0;
      ScreenPlace y = place;
      // An empty label makes drawFields skip the label and print the value alone.
      y.label = {};
      y.valueColumn = place.yValueColumn;
      y.cursorColumn = 1;
      fields.push_back({&field, x, fieldRef(field, params, d, Component::X)});
      fields.push_back({&field, y, fieldRef(field, params, d, Component::Y)});
    }
  }
  return fields;
}

void drawTexts(Screen& screen, std::span<const ScreenText> texts) {
  for (const ScreenText& text : texts) {
    screen.setCursor(text.row, text.column);
    screen.setColor(text.color);
    screen.printText(text.text, text.lineEnd);
  }
}

void drawFields(Screen& screen, std::span<const ScreenField> fields) {
  for (const ScreenField& field : fields) {
    // Such a field stays in the list, so fieldAt still finds it for an entry; only the drawing
    // passes it over.
    if (field.field->has(kChangesLayout)) continue;
    const ScreenPlace& place = field.place;
    // A value column of 0 means that the value follows its label directly, so the label is then
    // printed without a line end.
    const bool ownValueColumn = place.valueColumn != 0;
    if (!place.label.empty()) {
      screen.setCursor(place.row, place.labelColumn);
      screen.setColor(kLabelColor);
      screen.printText(place.label, ownValueColumn);
    }
    if (ownValueColumn) screen.setCursor(place.row, place.valueColumn);
    screen.setColor(kValueColor);
    printValue(screen, field);
  }
}

std::optional<ScreenField> fieldAt(std::span<const ScreenField> fields, int row, int cursorColumn) {
  for (const ScreenField& field : fields) {
    const ScreenPlace& place = field.place;
    // With row 5 and answerRows 2, the field answers on rows 5 and 6.
    const bool onRow = row >= place.row && row < place.row + place.answerRows;
    const bool inColumn = place.cursorColumn == kEitherColumn || place.cursorColumn == cursorColumn;
    if (onRow && inColumn) return field;
  }
  return std::nullopt;
}

}  // namespace z
