/*
 * Turns a terminal size into the cell rectangle for the graphics picture or the text screen. Both
 * go through one centring helper, whose offsets turn negative when the content is larger than the
 * terminal, so each caller settles the final position itself.
 */
#include "platform/terminal/terminal_layout.h"

#include <algorithm>
#include <cmath>

#include "display/screen.h"

namespace z::terminal {
namespace {

// A cell's height over its width where the terminal gives no pixel size.
constexpr double kUsualCellAspect = 2.0;
constexpr double kPictureAspect = 4.0 / 3.0;

double cellAspect(const TerminalSize& size) {
  if (!size.knowsPixels()) return kUsualCellAspect;
  return (static_cast<double>(size.pixelHeight) / size.rows) /
         (static_cast<double>(size.pixelWidth) / size.columns);
}

CellRect centred(const TerminalSize& size, int columns, int rows) {
  return {(size.columns - columns) / 2, (size.rows - rows) / 2, columns, rows};
}

}  // namespace

CellRect graphicsPlace(const TerminalSize& size, int rowsToSpare) {
  const int usableRows = std::max(1, size.rows - rowsToSpare);
  const double aspect = cellAspect(size);
  int rows = usableRows;
  auto columns = static_cast<int>(std::lround(kPictureAspect * rows * aspect));
  // Height is tried first, then width limits it: 40 x 25 cells at aspect 2 ask for 67 columns, so
  // columns become 40 and rows 40 / (4/3 * 2) = 15.
  if (columns > size.columns) {
    columns = size.columns;
    rows = static_cast<int>(std::lround(columns / (kPictureAspect * aspect)));
  }
  CellRect place = centred(size, std::max(1, columns), std::clamp(rows, 1, usableRows));
  // Centred again within the usable rows alone, so the spare rows stay free below.
  place.top = std::max(0, (usableRows - place.rows) / 2);
  return place;
}

CellRect textPlace(const TerminalSize& size) {
  CellRect place = centred(size, kTextColumns, kTextRows);
  // A terminal smaller than the text screen shows its top-left part.
  place.left = std::max(0, place.left);
  place.top = std::max(0, place.top);
  return place;
}

}  // namespace z::terminal
