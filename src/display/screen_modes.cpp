// Mode switches, clearing, the cursor and the colour settings of the screen.
#include <algorithm>

#include "display/error_locations.h"
#include "display/screen.h"

namespace z {

namespace {

constexpr int kDefaultTextColor = 7;
constexpr int kStandardModeControl = 0x0A;

bool isByte(int value) { return value >= 0 && value <= 255; }

}  // namespace

void Screen::setScreenMode(int mode) {
  if (mode != kTextMode && mode != kGraphicsMode) {
    errors_.raise(kIllegalFunctionCall, kLocationSetScreenMode);
    return;
  }
  if (mode == mode_) return;
  mode_ = mode;
  textColor_ = kDefaultTextColor;
  if (mode == kGraphicsMode) {
    // The text cells stay as they were: they are not visible in graphics mode, and the text
    // screen last shown remains what a viewer of the text screen sees.
    clearVideo();
    modeControl_ = kStandardModeControl;
    background_ = 0;
    palette_ = 0;
  } else {
    fillRows(1, kTextRows, textColor_);
  }
  cursorRow_ = 1;
  cursorColumn_ = 1;
  ++revision_;
}

void Screen::clearScreen() {
  if (mode_ == kGraphicsMode) {
    clearVideo();
  } else {
    fillRows(1, kTextRows, textColor_);
  }
  cursorRow_ = 1;
  cursorColumn_ = 1;
  ++revision_;
}

void Screen::clearVideo() {
  video_.fill(0);
  recordCall(DrawCall::Kind::Clear, 0, 0, 0, 0);
}

void Screen::fillRows(int firstRow, int lastRow, int color) {
  const TextCell blank{' ', static_cast<std::uint8_t>(color)};
  std::fill(&cellAt(firstRow, 1), &cellAt(lastRow, kTextColumns) + 1, blank);
}

void Screen::setCursor(int row, int column) {
  if (row < 1 || row > kTextRows || column < 1 || column > lastColumn()) {
    errors_.raise(kIllegalFunctionCall, kLocationSetCursor);
    return;
  }
  cursorRow_ = row;
  cursorColumn_ = column;
  ++revision_;
}

void Screen::setCursorShape(int visible, int startLine, int stopLine) {
  const auto isScanLine = [](int line) { return line >= 0 && line <= 31; };
  if ((visible != 0 && visible != 1) || !isScanLine(startLine) || !isScanLine(stopLine)) {
    errors_.raise(kIllegalFunctionCall, kLocationSetCursorShape);
    return;
  }
  cursorVisible_ = visible == 1;
  cursorStart_ = startLine;
  cursorStop_ = stopLine;
  ++revision_;
}

void Screen::setColor(int foreground) {
  if (!isByte(foreground)) {
    errors_.raise(kIllegalFunctionCall, kLocationSetTextColor);
    return;
  }
  // 16..255 name the blinking variants and beyond; there is no blinking, so only the
  // colour's low four bits count.
  textColor_ = foreground & 15;
  ++revision_;
}

// Only the palette number's lowest bit counts, whatever the number: a palette that drift or
// the editor made negative or large is no error.
void Screen::setColor(int background, int palette) {
  if (!isByte(background)) {
    errors_.raise(kIllegalFunctionCall, kLocationSetGraphicsColor);
    return;
  }
  background_ = background & 15;
  palette_ = palette & 1;
  ++revision_;
}

void Screen::setModeControl(int value) {
  if (!isByte(value)) {
    errors_.raise(kIllegalFunctionCall, kLocationSetModeControl);
    return;
  }
  modeControl_ = value;
  ++revision_;
}

}  // namespace z
