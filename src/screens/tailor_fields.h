#pragma once
// What the tailor screens are made of: fixed texts, and the fields of the parameter table
// that each shows and edits. The same list serves both the drawing and the value entry.
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "display/screen.h"
#include "model/parameter_table.h"

namespace z {

inline constexpr int kTitleColor = 11;  // titles, type names, headings and the footer
inline constexpr int kValueColor = 11;
inline constexpr int kLabelColor = 15;
inline constexpr int kNoteColor = 3;
inline constexpr int kMarkColor = 12;  // the cursor mark and the entry prompt

// One value on a screen: a field's place there and the number it shows.
struct ScreenField {
  const Field* field;
  // A pair's y has its own value column and cursor column, and shares the x's label.
  ScreenPlace place;
  FieldRef parameter;
};

struct ScreenText {
  int row;
  int column;
  int color;
  std::string_view text;
  bool lineEnd;
};

// The fields that `screen` (one TailorScreen) holds, for dot d on a dot screen, in table
// order; a pair as its x, then its y.
std::vector<ScreenField> screenFields(ParameterSet& params, TailorScreen screen, int d);

void drawTexts(Screen& screen, std::span<const ScreenText> texts);
// Labels and values in the order given; a field that chooses the layout is shown by the
// layout's name instead.
void drawFields(Screen& screen, std::span<const ScreenField> fields);
// The first field that an entry at the cursor position edits.
std::optional<ScreenField> fieldAt(std::span<const ScreenField> fields, int row, int cursorColumn);

}  // namespace z
