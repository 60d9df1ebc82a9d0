#pragma once
// What the tailor screens are made of: fixed texts, and the fields that each shows and
// edits. One table per screen layout serves both the drawing and the value entry.
#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "display/error_sink.h"
#include "display/numeric.h"
#include "display/screen.h"

namespace z {

inline constexpr int kTitleColor = 11;  // titles, type names, headings and the footer
inline constexpr int kValueColor = 11;
inline constexpr int kLabelColor = 15;
inline constexpr int kNoteColor = 3;
inline constexpr int kMarkColor = 12;  // the cursor mark and the entry prompt

// A parameter: a 16-bit integer or a real.
using FieldRef = std::variant<i16*, float*>;

inline constexpr int kEitherColumn = -1;

struct ScreenField {
  int row;
  int labelColumn;
  std::string_view label;  // empty: the value shares the label of the field before it
  FieldRef parameter;
  // 0: the value follows the label directly; otherwise the label ends its line and the
  // value stands in this column.
  int valueColumn = 0;
  // An entry on rows row .. row + answerRows - 1 edits the field; 0 shows it only.
  int answerRows = 1;
  int cursorColumn = kEitherColumn;  // the cursor column (0 left, 1 right) that edits it
  bool zeroShowsAll = false;         // 0 is shown as " ALL"
};

struct ScreenText {
  int row;
  int column;
  int color;
  std::string_view text;
  bool lineEnd;
};

void drawTexts(Screen& screen, std::span<const ScreenText> texts);
// Labels and values, in the order of the table.
void drawFields(Screen& screen, std::span<const ScreenField> fields);
// The first field of the table that an entry at the cursor position edits.
std::optional<FieldRef> fieldAt(std::span<const ScreenField> fields, int row, int cursorColumn);
// Integers take the value rounded half away from zero, reals take it as it is. A rounded
// value outside -32768..32767 raises overflow and leaves the field unchanged.
void storeValue(FieldRef field, float value, ErrorSink& errors);

}  // namespace z
