// Text output: characters at the cursor, wrapping at the row's end, and the scroll of rows
// 1..24 that leaves row 25 alone.
#include <algorithm>

#include "display/screen.h"

namespace z {

namespace {

// The last row that scrolls; row 25 is reached only by placing the cursor there.
constexpr int kLastScrollingRow = 24;

}  // namespace

void Screen::newLine() {
  if (cursorRow_ >= kLastScrollingRow) {
    std::copy(&cellAt(2, 1), &cellAt(kLastScrollingRow, kTextColumns) + 1, &cellAt(1, 1));
    fillRows(kLastScrollingRow, kLastScrollingRow, textColor_);
    cursorRow_ = kLastScrollingRow;
  } else {
    ++cursorRow_;
  }
  cursorColumn_ = 1;
}

void Screen::printText(std::string_view text, bool lineEnd) {
  // Text is written only to the text screen; the graphics screen has no text output.
  if (mode_ != kTextMode) return;
  for (const char c : text) {
    cellAt(cursorRow_, cursorColumn_) = {static_cast<std::uint8_t>(c),
                                         static_cast<std::uint8_t>(textColor_)};
    if (++cursorColumn_ > lastColumn()) newLine();
  }
  if (lineEnd) newLine();
  ++revision_;
}

void Screen::printNumberText(const std::string& number, bool lineEnd) {
  if (mode_ != kTextMode) return;
  const std::string text = number + ' ';
  const int room = lastColumn() - cursorColumn_ + 1;
  if (cursorColumn_ != 1 && static_cast<int>(text.size()) > room) newLine();
  printText(text, lineEnd);
}

void Screen::printNumber(i16 value, bool lineEnd) { printNumberText(formatNumber(value), lineEnd); }

void Screen::printNumber(float value, bool lineEnd) {
  printNumberText(formatNumber(value), lineEnd);
}

}  // namespace z
