#pragma once
// Where the screen stands on a terminal of a given size: the graphics screen as large as fits
// at 4:3 (terminal cells are about twice as tall as wide, or as the terminal reports), the
// text screen's 80 x 25 cells one for one; both centred.
#include "platform/terminal/cell_grid.h"

namespace z::terminal {

struct TerminalSize {
  int columns = 80;
  int rows = 25;
  // The terminal's whole area in pixels, 0 when it does not say.
  int pixelWidth = 0;
  int pixelHeight = 0;

  bool operator==(const TerminalSize&) const = default;
  bool knowsPixels() const { return pixelWidth > 0 && pixelHeight > 0; }
};

// `rowsToSpare`: rows kept free below the picture (a picture drawn in pixels that reaches the
// last row would scroll the terminal).
CellRect graphicsPlace(const TerminalSize& size, int rowsToSpare = 0);
CellRect textPlace(const TerminalSize& size);

}  // namespace z::terminal
