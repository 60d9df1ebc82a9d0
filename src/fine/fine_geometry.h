#pragma once
// Where the 320 x 200 screen's figures fall on a finer grid of any output size: the largest
// 4:3 rectangle inside the output, centred (so each screen pixel keeps its 5 x 6 shape), with
// a pen one pixel wide per 1,000 pixels of height. Both the fine raster and the vector
// picture place their figures by these rules.
#include <cstdint>

namespace z::fine {

struct Extent {
  int width = 0;
  int height = 0;
  bool operator==(const Extent&) const = default;
};

// The output sizes a fine picture may have.
inline constexpr Extent kMinOutput{320, 200};
inline constexpr Extent kMaxOutput{7680, 4800};

// A pixel rectangle, left and top inclusive, width and height above 0 unless empty.
struct Rectangle {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool empty() const { return width <= 0 || height <= 0; }
  bool operator==(const Rectangle&) const = default;
};

// The smallest rectangle holding both (an empty one adds nothing).
Rectangle unite(const Rectangle& a, const Rectangle& b);

class FineGeometry {
 public:
  // For an output within kMinOutput..kMaxOutput.
  explicit FineGeometry(Extent output);

  Extent output() const { return output_; }
  Extent grid() const { return grid_; }
  // Where the grid's top left corner sits in the output.
  int left() const { return (output_.width - grid_.width) / 2; }
  int top() const { return (output_.height - grid_.height) / 2; }
  int lineWidth() const { return lineWidth_; }

  // The first grid column and row of the pen's square at the screen pixel's centre; any
  // screen coordinate (a circle's centre may lie far off the screen).
  std::int64_t penX(std::int64_t x) const { return penStart(x, grid_.width, 640); }
  std::int64_t penY(std::int64_t y) const { return penStart(y, grid_.height, 400); }
  // The grid's half axes of a circle of radius r: r screen pixels across, squeezed by
  // 213/256 down as the screen draws it.
  std::int64_t radiusX(std::int64_t r) const;
  std::int64_t radiusY(std::int64_t r) const;

 private:
  // The pen's first pixel, the nearest whole to the centre (2c + 1) / (2 screen) of the
  // grid's span, less half the line width.
  std::int64_t penStart(std::int64_t c, int span, int twiceScreen) const;

  Extent output_;
  Extent grid_;
  int lineWidth_;
};

}  // namespace z::fine
