#pragma once
// The graphics screen drawn again at an output's own resolution: it follows the screen's
// drawing calls (after the screen's clamping) and draws each on the fine grid in the same
// 2-bit pixel values, so the palette and background show it as they show the screen. Lines
// are traced with a square pen of the line width, points are the pen's square, circles are
// the screen's squeezed outline at the grid's scale. Pixels off the grid are dropped.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "display/screen.h"
#include "fine/fine_geometry.h"

namespace z::fine {

class FineGrid final : public DrawingFollower {
 public:
  explicit FineGrid(Extent output);

  void follow(const DrawCall& call) override;

  const FineGeometry& geometry() const { return geometry_; }
  // Pixel values 0..3, row by row from the top, geometry().grid().width a row.
  std::span<const std::uint8_t> pixels() const { return pixels_; }
  int pixel(int x, int y) const {
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(grid_.width) +
                   static_cast<std::size_t>(x)];
  }
  // The graphics pixels of a screen's memory as their blocks of the grid, for a grid that
  // starts following a screen already drawn on.
  void drawBlocks(const std::array<std::uint8_t, kVideoBufferSize>& videoBuffer);

  // The grid rectangles drawn on since the last time they were taken, in drawing order;
  // beyond kMostChanged they are united into one.
  std::vector<Rectangle> takeChanged();
  static constexpr std::size_t kMostChanged = 64;

 private:
  void stamp(std::int64_t x, std::int64_t y, std::uint8_t value);
  void line(int x1, int y1, int x2, int y2, std::uint8_t value);
  void circle(std::int64_t cx, std::int64_t cy, std::int64_t r, std::uint8_t value);
  // The pen's squares from (x1, y1) to (x2, y2), a box or a circle's bounds, on the grid.
  Rectangle penBounds(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) const;
  void noteChanged(const Rectangle& changed);

  FineGeometry geometry_;
  Extent grid_;
  int pen_;
  std::vector<std::uint8_t> pixels_;
  std::vector<Rectangle> changed_;
};

}  // namespace z::fine
