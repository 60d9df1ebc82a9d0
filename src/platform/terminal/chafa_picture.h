#pragma once
// The graphics screen as character cells through libchafa (chafa's block, border and
// diagonal symbols, their colours taken back to the screen colours on show), or as a sixel
// or kitty image for terminals that draw pixels.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/terminal/cell_grid.h"
#include "platform/terminal/cell_looks.h"
#include "present/screen_snapshot.h"

using ChafaSymbolMap = struct ChafaSymbolMap;

namespace z::terminal {

enum class PictureMode { Symbols, Sixel, Kitty };

class ChafaPicture {
 public:
  explicit ChafaPicture(PictureMode mode);
  ~ChafaPicture();
  ChafaPicture(const ChafaPicture&) = delete;
  ChafaPicture& operator=(const ChafaPicture&) = delete;

  PictureMode mode() const { return mode_; }

  // Symbols: the graphics screen of `snapshot` drawn into `place` of `grid`.
  void paintCells(const present::ScreenSnapshot& snapshot, CellRect place, CellGrid& grid);

  // Sixel or kitty: what draws the graphics screen over `place`, each cell `cellWidth` x
  // `cellHeight` pixels (a sixel image no larger than its bound); a kitty image replaces
  // the one before.
  std::string pixelImage(const present::ScreenSnapshot& snapshot, CellRect place, int cellWidth,
                         int cellHeight);

 private:
  // The picture in kitty's graphics protocol, written here rather than by chafa's canvas,
  // which damages a pixel at the end of every chunk and sends an alpha byte nobody needs.
  std::string kittyImage(const present::ScreenSnapshot& snapshot, CellRect place);

  PictureMode mode_;
  ChafaSymbolMap* symbols_ = nullptr;
  ChafaCanvasConfig* config_ = nullptr;
  std::vector<std::uint32_t> frame_;
  int kittyImageId_ = 0;                  // the kitty image on show, 0: none yet
  std::unique_ptr<CellLooks> cellLooks_;  // symbols only
};

}  // namespace z::terminal
