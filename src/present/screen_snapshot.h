#pragma once
// A copy of everything the presentation shows of the screen, taken on the program thread and
// drawn on another (the window's render loop) or written to the terminal.
#include <array>
#include <cstdint>

#include "display/screen.h"

namespace z::present {

struct ScreenSnapshot {
  int mode = kTextMode;
  std::array<std::uint8_t, kVideoBufferSize> videoBuffer{};
  std::array<TextCell, kTextCells> cells{};
  std::array<int, 4> pixelColors{};  // colour numbers that pixel values 0..3 show
  int cursorRow = 1;
  int cursorColumn = 1;
  bool cursorVisible = false;
  int cursorStartLine = 6;
  int cursorStopLine = 7;
  std::uint64_t revision = 0;

  const TextCell& cell(int row, int column) const { return cells[textCellIndex(row, column)]; }
};

void captureSnapshot(const Screen& screen, ScreenSnapshot& snapshot);

}  // namespace z::present
