#pragma once
// What libchafa makes of each character cell of the graphics screen: its symbol and the two
// colours chafa chose. The screen is enlarged by nearest neighbour to eight by eight pixels
// a cell, where chafa's choice for a cell depends on that cell's pixels alone; so only the
// cells whose pixels changed are looked at again, and chafa is asked only about pixels it
// has not seen before with these colours, many cells at a time.
#include <glib.h>

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "present/screen_snapshot.h"

using ChafaCanvas = struct ChafaCanvas;
using ChafaCanvasConfig = struct ChafaCanvasConfig;

namespace z::terminal {

struct CellLook {
  char32_t symbol = U' ';
  gint foreground = 0;
  gint background = 0;
};

class CellLooks {
 public:
  // `config`: chafa's settings for symbols (its geometry is set here).
  explicit CellLooks(ChafaCanvasConfig* config);
  ~CellLooks();
  CellLooks(const CellLooks&) = delete;
  CellLooks& operator=(const CellLooks&) = delete;

  // The looks of the graphics screen of `snapshot` in `columns` x `rows` cells, row by row.
  const std::vector<CellLook>& update(const present::ScreenSnapshot& snapshot, int columns,
                                      int rows);

 private:
  // A cell's 64 pixel values, two bits each, row by row.
  using Pixels = std::pair<std::uint64_t, std::uint64_t>;
  // A cell's pixels in the colours they show (four colour numbers, four bits each).
  struct Sight {
    Pixels pixels;
    std::uint16_t colors;
    bool operator==(const Sight&) const = default;
  };
  struct SightHash {
    std::size_t operator()(const Sight& s) const {
      return (s.pixels.first * 0x9E3779B97F4A7C15u) ^ s.pixels.second ^ s.colors;
    }
  };
  struct Unknown {
    std::size_t cell;
    Sight sight;
  };

  Pixels cellPixels(const present::ScreenSnapshot& snapshot, int column, int row) const;
  bool rowsChanged(const present::ScreenSnapshot& snapshot, int row) const;
  void askChafa(const present::ScreenSnapshot& snapshot, const std::vector<Unknown>& unknown);

  ChafaCanvasConfig* config_;
  ChafaCanvas* strip_ = nullptr;  // one row of cells, for those chafa is asked about
  std::vector<std::uint32_t> stripPixels_;
  int columns_ = 0;
  int rows_ = 0;
  std::vector<CellLook> looks_;
  std::vector<Pixels> pixels_;                     // of each cell, as its look was found
  std::optional<present::ScreenSnapshot> looked_;  // the screen the looks are of
  // What chafa made of the cells seen so far (the colours change as the background drifts
  // and the palettes turn, and come back).
  std::unordered_map<Sight, CellLook, SightHash> known_;
};

}  // namespace z::terminal
