/*
 * Turns the four-coloured graphics screen into symbol cells while redoing as little as possible.
 * update compares the new snapshot with the last one, first by rows of cells and then by single
 * cells, takes looks already met from a map and collects the rest. askChafa draws those side by
 * side on a one-row canvas and reads the answers back. The stored looks and pixels belong to one
 * grid size and one set of colours; a change in either has every cell examined again.
 */
#include "platform/terminal/cell_looks.h"

#include <chafa.h>

#include <cstring>

#include "display/video_layout.h"
#include "present/frame_painter.h"

namespace z::terminal {
namespace {

constexpr int kCellPixels = 8;
// Cells chafa is asked about at once.
constexpr int kStripCells = 64;
// Distinct cells remembered; past this the memory starts again.
constexpr std::size_t kKnownAtMost = 16384;

int pixelValue(const present::ScreenSnapshot& snapshot, int x, int y) {
  return (snapshot.videoBuffer[videoByteOffset(x, y)] >> videoBitShift(x)) & 3;
}

}  // namespace

CellLooks::CellLooks(ChafaCanvasConfig* config)
    : config_(config),
      stripPixels_(static_cast<std::size_t>(kStripCells) * kCellPixels * kCellPixels) {
  // The geometry has to be set before the canvas is made, since the canvas keeps its own copy of
  // the configuration.
  chafa_canvas_config_set_geometry(config_, kStripCells, 1);
  strip_ = chafa_canvas_new(config_);
}

CellLooks::~CellLooks() { chafa_canvas_unref(strip_); }

CellLooks::Pixels CellLooks::cellPixels(const present::ScreenSnapshot& snapshot, int column,
                                        int row) const {
  const int width = columns_ * kCellPixels;
  const int height = rows_ * kCellPixels;
  Pixels p{0, 0};
  for (int line = 0; line < kCellPixels; ++line) {
    const int y = (row * kCellPixels + line) * kScreenHeight / height;
    std::uint64_t& half = line < kCellPixels / 2 ? p.first : p.second;
    for (int dx = 0; dx < kCellPixels; ++dx) {
      const int x = (column * kCellPixels + dx) * kScreenWidth / width;
      // Four lines of eight two-bit values fill the 64 bits exactly, with the first pixel in the
      // top two. askChafa unpacks them in this order, so change both together.
      half = half << 2 | static_cast<std::uint64_t>(pixelValue(snapshot, x, y));
    }
  }
  return p;
}

bool CellLooks::rowsChanged(const present::ScreenSnapshot& snapshot, int row) const {
  const int height = rows_ * kCellPixels;
  // The same scaling as in cellPixels, so no line that a cell samples falls outside first to last.
  const int first = row * kCellPixels * kScreenHeight / height;
  const int last = (row * kCellPixels + kCellPixels - 1) * kScreenHeight / height;
  for (int y = first; y <= last; ++y) {
    const std::size_t at = videoByteOffset(0, y);
    if (std::memcmp(snapshot.videoBuffer.data() + at, looked_->videoBuffer.data() + at,
                    kScreenWidth / 4) != 0) {
      return true;
    }
  }
  return false;
}

const std::vector<CellLook>& CellLooks::update(const present::ScreenSnapshot& snapshot, int columns,
                                               int rows) {
  const bool sameColors = looked_ && looked_->pixelColors == snapshot.pixelColors;
  // Emptied only between updates, so the map can pass its limit by the new cells of one update.
  // The looks handed out are copies and survive this.
  if (known_.size() > kKnownAtMost) known_.clear();
  std::uint16_t colors = 0;
  for (const int color : snapshot.pixelColors) {
    // Four bits for each colour, the first ending on top: 0, 11, 13, 15 become 0x0BDF.
    colors = static_cast<std::uint16_t>(colors << 4 | (color & 15));
  }
  const bool sameCells = sameColors && columns == columns_ && rows == rows_;
  if (!sameCells) {
    columns_ = columns;
    rows_ = rows;
    looks_.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), {});
    pixels_.assign(looks_.size(), {});
  }
  std::vector<Unknown> unknown;
  for (int row = 0; row < rows; ++row) {
    // sameCells implies that looked_ holds a snapshot, which rowsChanged reads without checking.
    if (sameCells && !rowsChanged(snapshot, row)) continue;
    for (int column = 0; column < columns; ++column) {
      const auto cell = static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
                        static_cast<std::size_t>(column);
      const Pixels pixels = cellPixels(snapshot, column, row);
      if (sameCells && pixels == pixels_[cell]) continue;
      pixels_[cell] = pixels;
      const Sight sight{pixels, colors};
      const auto seen = known_.find(sight);
      if (seen != known_.end()) {
        looks_[cell] = seen->second;
      } else {
        // The map is filled only in askChafa, so equal new cells within one update are each listed
        // and asked about.
        unknown.push_back({cell, sight});
      }
    }
  }
  askChafa(snapshot, unknown);
  // Stored last, because the row comparisons above need the previous screen.
  looked_ = snapshot;
  return looks_;
}

void CellLooks::askChafa(const present::ScreenSnapshot& snapshot,
                         const std::vector<Unknown>& unknown) {
  std::array<std::uint32_t, 4> colors{};
  for (std::size_t v = 0; v < colors.size(); ++v) {
    colors[v] = present::framePixel(snapshot.pixelColors[v]);
  }
  constexpr int stripWidth = kStripCells * kCellPixels;
  // For example, 130 unknown cells go in strips of 64, 64 and 2.
  for (std::size_t from = 0; from < unknown.size(); from += kStripCells) {
    const std::size_t count = std::min<std::size_t>(kStripCells, unknown.size() - from);
    for (std::size_t slot = 0; slot < count; ++slot) {
      const Pixels& p = unknown[from + slot].sight.pixels;
      for (int line = 0; line < kCellPixels; ++line) {
        const std::uint64_t half = line < kCellPixels / 2 ? p.first : p.second;
        const int shift = (kCellPixels / 2 - 1 - line % (kCellPixels / 2)) * 2 * kCellPixels;
        for (int dx = 0; dx < kCellPixels; ++dx) {
          const auto value = (half >> (shift + 2 * (kCellPixels - 1 - dx))) & 3u;
          stripPixels_[static_cast<std::size_t>(line * stripWidth) + slot * kCellPixels +
                       static_cast<std::size_t>(dx)] = colors[value];
        }
      }
    }
    chafa_canvas_draw_all_pixels(strip_, CHAFA_PIXEL_BGRA8_UNASSOCIATED,
                                 reinterpret_cast<const guint8*>(stripPixels_.data()), stripWidth,
                                 kCellPixels, stripWidth * 4);
    // In a strip that is not full, the slots from count on still hold earlier pixels; they are
    // drawn too, but not read back.
    for (std::size_t slot = 0; slot < count; ++slot) {
      CellLook look;
      const auto at = static_cast<gint>(slot);
      look.symbol = static_cast<char32_t>(chafa_canvas_get_char_at(strip_, at, 0));
      chafa_canvas_get_colors_at(strip_, at, 0, &look.foreground, &look.background);
      looks_[unknown[from + slot].cell] = look;
      known_[unknown[from + slot].sight] = look;
    }
  }
}

}  // namespace z::terminal
