#include "platform/terminal/terminal_screen.h"

#include "present/cp437.h"

namespace z::terminal {
namespace {

// Cleared in black, not in the terminal's own background (which may be white): the screen's
// blanks are black, and only cells that differ from the cleared ones are ever written.
constexpr char kClearAnsi16[] = "\x1b[0;40m\x1b[2J";
constexpr char kClearDirect[] = "\x1b[0;48;2;0;0;0m\x1b[2J";
constexpr char kHideCursor[] = "\x1b[?25l";
constexpr char kShowCursor[] = "\x1b[?25h";
// Kitty keeps its images apart from the cells: clearing the cells leaves them. Deleted with
// their pixels, quietly.
constexpr char kDeleteKittyImages[] = "\x1b_Ga=d,d=A,q=2\x1b\\";
// A picture in pixels reaching the last row would scroll the terminal.
constexpr int kRowsKeptBelowImages = 1;

void paintText(const present::ScreenSnapshot& snapshot, CellRect place, CellGrid& grid) {
  for (int row = 1; row <= kTextRows; ++row) {
    for (int column = 1; column <= kTextColumns; ++column) {
      const int x = place.left + column - 1;
      const int y = place.top + row - 1;
      if (!grid.contains(x, y)) continue;
      const TextCell& cell = snapshot.cell(row, column);
      grid.at(x, y) = {present::kCp437Unicode[cell.character],
                       static_cast<std::uint8_t>(cell.color & 15), 0};
    }
  }
}

bool samePicture(const present::ScreenSnapshot& a, const present::ScreenSnapshot& b) {
  return a.videoBuffer == b.videoBuffer && a.pixelColors == b.pixelColors;
}

}  // namespace

TerminalScreen::TerminalScreen(TerminalAbilities abilities, ChafaTermInfo* sequences)
    : abilities_(abilities), sequences_(sequences) {
  if (abilities.picture != PictureMode::Symbols) imagePicture_.emplace(abilities.picture);
}

bool TerminalScreen::pictureDrawnInPixels(const present::ScreenSnapshot& snapshot) const {
  return snapshot.mode == kGraphicsMode && imagePicture_ && size_.knowsPixels() &&
         sequences_ != nullptr;
}

CellGrid TerminalScreen::cellsOf(const present::ScreenSnapshot& snapshot) {
  CellGrid cells(size_.columns, size_.rows);
  if (snapshot.mode == kTextMode) {
    paintText(snapshot, textPlace(size_), cells);
  } else if (!pictureDrawnInPixels(snapshot)) {
    cellPicture_.paintCells(snapshot, graphicsPlace(size_), cells);
  }
  return cells;
}

std::string TerminalScreen::update(const present::ScreenSnapshot& snapshot,
                                   const TerminalSize& size) {
  std::string out;
  // A new size, or an image leaving: start again from a clear terminal.
  const bool imageLeaving = imageShown_ && !pictureDrawnInPixels(snapshot);
  if (!cleared_ || size != size_ || imageLeaving) {
    size_ = size;
    shown_ = CellGrid(size.columns, size.rows);
    if (abilities_.picture == PictureMode::Kitty) out += kDeleteKittyImages;
    out += abilities_.colors == ColorDepth::Direct ? kClearDirect : kClearAnsi16;
    cleared_ = true;
    imageShown_.reset();
    cursorKnown_ = false;
  }
  const std::size_t unchanged = out.size();
  appendChanges(cellsOf(snapshot), shown_, abilities_.colors, out);
  if (pictureDrawnInPixels(snapshot) && (!imageShown_ || !samePicture(*imageShown_, snapshot))) {
    appendPixelImage(snapshot, out);
  }
  if (out.size() != unchanged && cursorKnown_ && cursorShown_) {
    // A cursor left on while cells are drawn would run across the screen; it comes back
    // at its place below.
    out.insert(unchanged, kHideCursor);
    cursorKnown_ = false;
  }
  appendCursor(snapshot, out);
  return out;
}

void TerminalScreen::appendPixelImage(const present::ScreenSnapshot& snapshot, std::string& out) {
  const CellRect place = graphicsPlace(size_, kRowsKeptBelowImages);
  out += kHideCursor;
  appendMoveTo(place.left, place.top, out);
  out += imagePicture_->pixelImage(snapshot, place, size_.pixelWidth / size_.columns,
                                   size_.pixelHeight / size_.rows);
  imageShown_ = snapshot;
}

void TerminalScreen::appendCursor(const present::ScreenSnapshot& snapshot, std::string& out) {
  std::optional<std::pair<int, int>> wanted;
  if (snapshot.mode == kTextMode && snapshot.cursorVisible) {
    const CellRect place = textPlace(size_);
    const int column = place.left + snapshot.cursorColumn - 1;
    const int row = place.top + snapshot.cursorRow - 1;
    if (shown_.contains(column, row)) wanted = std::pair{column, row};
  }
  if (cursorKnown_ && wanted == cursorShown_) return;
  if (wanted) {
    appendMoveTo(wanted->first, wanted->second, out);
    out += kShowCursor;
  } else {
    out += kHideCursor;
  }
  cursorShown_ = wanted;
  cursorKnown_ = true;
}

}  // namespace z::terminal
