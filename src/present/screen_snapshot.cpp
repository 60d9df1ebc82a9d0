/*
 * Copies the screen's state into a snapshot the caller owns, overwriting each field, so one
 * snapshot can be used again and again.
 */
#include "present/screen_snapshot.h"

namespace z::present {

void captureSnapshot(const Screen& screen, ScreenSnapshot& snapshot) {
  snapshot.mode = screen.mode();
  snapshot.videoBuffer = screen.videoBuffer();
  // Rows and columns count from 1; textCellIndex turns them into the place in the array that
  // ScreenSnapshot::cell reads.
  for (int row = 1; row <= kTextRows; ++row) {
    for (int column = 1; column <= kTextColumns; ++column) {
      snapshot.cells[textCellIndex(row, column)] = screen.cell(row, column);
    }
  }
  snapshot.pixelColors = screen.pixelColors();
  snapshot.cursorRow = screen.cursorRow();
  snapshot.cursorColumn = screen.cursorColumn();
  snapshot.cursorVisible = screen.cursorVisible();
  snapshot.cursorStartLine = screen.cursorStartLine();
  snapshot.cursorStopLine = screen.cursorStopLine();
  snapshot.revision = screen.revision();
}

}  // namespace z::present
