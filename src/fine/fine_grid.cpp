/*
 * Repeats the screen's draw calls on a finer grid that holds one colour byte per pixel, row after
 * row from the top. follow turns a call's screen coordinates into grid positions and stores
 * squares of the pen's size there, while drawBlocks refills the whole grid from the video buffer.
 * The areas touched gather in changed_ until takeChanged hands them over. line leaves the noting
 * to follow, whereas circle notes its own area.
 */
#include "fine/fine_grid.h"

#include <algorithm>
#include <array>
#include <utility>

#include "display/line_points.h"
#include "display/video_layout.h"

namespace z::fine {

// Members are set in the order of their declaration, so geometry_ must be declared before grid_
// and pen_, and grid_ before pixels_.
FineGrid::FineGrid(Extent output)
    : geometry_(output),
      grid_(geometry_.grid()),
      pen_(geometry_.lineWidth()),
      pixels_(static_cast<std::size_t>(grid_.width) * static_cast<std::size_t>(grid_.height)) {}

// Leaves an empty list behind, so that a change is handed over once.
std::vector<Rectangle> FineGrid::takeChanged() { return std::exchange(changed_, {}); }

void FineGrid::drawBlocks(const std::array<std::uint8_t, kVideoBufferSize>& videoBuffer) {
  // The end of one block is the start of the next, so blocks neither overlap nor leave gaps. With
  // 1440 columns, screen column 0 fills 0 to 3 and column 1 fills 4 to 8. On a grid narrower than
  // the screen, such as 267 columns, some blocks are empty.
  const auto edge = [](int c, int span, int screenSpan) {
    return static_cast<std::ptrdiff_t>(std::int64_t{c} * span / screenSpan);
  };
  for (int y = 0; y < kScreenHeight; ++y) {
    for (std::ptrdiff_t row = edge(y, grid_.height, kScreenHeight);
         row < edge(y + 1, grid_.height, kScreenHeight); ++row) {
      const auto first = pixels_.begin() + row * grid_.width;
      for (int x = 0; x < kScreenWidth; ++x) {
        std::fill(first + edge(x, grid_.width, kScreenWidth),
                  first + edge(x + 1, grid_.width, kScreenWidth),
                  static_cast<std::uint8_t>(
                      (videoBuffer[videoByteOffset(x, y)] >> videoBitShift(x)) & 3));
      }
    }
  }
  // Replaces the earlier entries, since this one covers the whole grid.
  changed_.assign(1, Rectangle{0, 0, grid_.width, grid_.height});
}

void FineGrid::noteChanged(const Rectangle& changed) {
  if (changed.empty()) return;
  changed_.push_back(changed);
  // Keeps the list short: one entry too many merges them all into a single rectangle around them,
  // which may also take in unchanged pixels.
  if (changed_.size() <= kMostChanged) return;
  Rectangle all;
  for (const Rectangle& r : changed_) all = unite(all, r);
  changed_.assign(1, all);
}

// The coordinates are top left corners of pen squares, in either order, so the pen's width is
// added on the far side: x from 10 to 4 with a pen of 2 covers columns 4 to 11. Clipping happens
// in 64 bits, before the casts to int, because a circle may reach far off the grid.
Rectangle FineGrid::penBounds(std::int64_t x1, std::int64_t y1, std::int64_t x2,
                              std::int64_t y2) const {
  const std::int64_t left = std::max<std::int64_t>(std::min(x1, x2), 0);
  const std::int64_t top = std::max<std::int64_t>(std::min(y1, y2), 0);
  const std::int64_t right = std::min<std::int64_t>(std::max(x1, x2) + pen_, grid_.width);
  const std::int64_t bottom = std::min<std::int64_t>(std::max(y1, y2) + pen_, grid_.height);
  if (right <= left || bottom <= top) return {};
  return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
          static_cast<int>(bottom - top)};
}

void FineGrid::stamp(std::int64_t x, std::int64_t y, std::uint8_t value) {
  const std::int64_t left = std::max<std::int64_t>(x, 0);
  const std::int64_t right = std::min<std::int64_t>(x + pen_, grid_.width);
  const std::int64_t top = std::max<std::int64_t>(y, 0);
  const std::int64_t bottom = std::min<std::int64_t>(y + pen_, grid_.height);
  // std::fill must not get a reversed range. The rows need no such test, as their loop then does
  // not run.
  if (left >= right) return;
  for (std::int64_t row = top; row < bottom; ++row) {
    const auto first = pixels_.begin() + row * grid_.width;
    std::fill(first + left, first + right, value);
  }
}

namespace {

// The pen's square at `at`, Pen pixels a side (a whole number known when compiled, so the
// stores need no loop).
template <int Pen>
void stampSquare(std::uint8_t* at, std::ptrdiff_t width, std::uint8_t value) {
  for (int row = 0; row < Pen; ++row, at += width) {
    for (int column = 0; column < Pen; ++column) at[column] = value;
  }
}

// The pen size is a template argument, so it is chosen once per line and not at each point.
template <int Pen>
void traceSquares(std::uint8_t* first, std::ptrdiff_t width, int x1, int y1, int x2, int y2,
                  std::uint8_t value) {
  forEachLinePoint(x1, y1, x2, y2,
                   [=](int x, int y) { stampSquare<Pen>(first + y * width + x, width, value); });
}

// One for every pen from 1 to 5 pixels, the widest (4,500 rows and more).
using Tracer = void (*)(std::uint8_t*, std::ptrdiff_t, int, int, int, int, std::uint8_t);
constexpr std::array<Tracer, 5> kTracers{traceSquares<1>, traceSquares<2>, traceSquares<3>,
                                         traceSquares<4>, traceSquares<5>};

}  // namespace

// A line's ends lie on the screen (the screen clamped them), so its pen squares all lie on
// the grid and are stored without clipping: lines are most of the fine look's work.
void FineGrid::line(int x1, int y1, int x2, int y2, std::uint8_t value) {
  const auto x = [this](int c) { return static_cast<int>(geometry_.penX(c)); };
  const auto y = [this](int c) { return static_cast<int>(geometry_.penY(c)); };
  std::uint8_t* const first = pixels_.data();
  const auto width = static_cast<std::ptrdiff_t>(grid_.width);
  // The tallest output allowed, 4800 rows, gives a pen of 5, the last entry. Allowing 5500 rows or
  // more would need a longer table.
  kTracers[static_cast<std::size_t>(pen_ - 1)](first, width, x(x1), y(y1), x(x2), y(y2), value);
}

// The outline of the ellipse with the grid's half axes, traced as a circle of the larger
// one with the other axis squeezed, so that neighbouring points stay neighbours.
void FineGrid::circle(std::int64_t cx, std::int64_t cy, std::int64_t r, std::uint8_t value) {
  const std::int64_t px = geometry_.penX(cx);
  const std::int64_t py = geometry_.penY(cy);
  const std::int64_t rx = geometry_.radiusX(r);
  const std::int64_t ry = geometry_.radiusY(r);
  const Rectangle bounds = penBounds(px - rx, py - ry, px + rx, py + ry);
  // A circle wholly off the grid ends here, neither traced nor noted.
  if (bounds.empty()) return;
  noteChanged(bounds);
  const std::int64_t big = std::max(rx, ry);
  // A radius of 0 is a single pen square; returning here also keeps scaled from dividing by zero.
  if (big == 0) {
    stamp(px, py, value);
    return;
  }
  // v = big gives exactly the radius: with big 450 and radius 449, (404100 + 450) / 900 is 449, so
  // the outline stays within the bounds noted.
  const auto scaled = [big](std::int64_t v, std::int64_t radius) {
    return (2 * v * radius + big) / (2 * big);  // v >= 0: the nearest whole, halves up
  };
  // One point of an eighth of the circle gives all eight by mirroring and by swapping a and b.
  // Each is scaled for both axes, because after a swap it serves the other one.
  const auto plotEight = [&](std::int64_t a, std::int64_t b) {
    const std::int64_t ax = scaled(a, rx);
    const std::int64_t bx = scaled(b, rx);
    const std::int64_t ay = scaled(a, ry);
    const std::int64_t by = scaled(b, ry);
    stamp(px + bx, py - ay, value);
    stamp(px - ax, py - by, value);
    stamp(px - bx, py + ay, value);
    stamp(px + ax, py + by, value);
    stamp(px + ax, py - by, value);
    stamp(px - bx, py - ay, value);
    stamp(px - ax, py + by, value);
    stamp(px + bx, py + ay, value);
  };
  // The midpoint circle method: a grows by one each step, and b shrinks when the decision is not
  // negative, until they cross at the diagonal. For big = 3 the points are (0, 3), (1, 3) and (2,
  // 2).
  std::int64_t a = 0;
  std::int64_t b = big;
  std::int64_t decision = 1 - big;
  while (a <= b) {
    plotEight(a, b);
    // Stepped before the decision is updated, as both formulas use the new a and b.
    ++a;
    if (decision < 0) {
      decision += 2 * a + 1;
    } else {
      --b;
      decision += 2 * (a - b) + 1;
    }
  }
}

void FineGrid::follow(const DrawCall& call) {
  const std::uint8_t value = call.color;
  switch (call.kind) {
    case DrawCall::Kind::Clear:
      std::fill(pixels_.begin(), pixels_.end(), std::uint8_t{0});
      // Earlier entries are dropped, as the whole grid has changed.
      changed_.assign(1, Rectangle{0, 0, grid_.width, grid_.height});
      return;
    case DrawCall::Kind::Pixel:
      stamp(geometry_.penX(call.x1), geometry_.penY(call.y1), value);
      break;
    case DrawCall::Kind::Line:
      line(call.x1, call.y1, call.x2, call.y2, value);
      break;
    case DrawCall::Kind::Box:
      forEachBoxEdge(call.x1, call.y1, call.x2, call.y2,
                     [&](int x1, int y1, int x2, int y2) { line(x1, y1, x2, y2, value); });
      break;
    case DrawCall::Kind::Circle:
      // x2 holds the radius here, not a coordinate, so the shared noting below would be wrong for
      // a circle; circle has already noted its area.
      circle(call.x1, call.y1, call.x2, value);
      return;
  }
  // One rectangle between the two corners covers a pixel, a line or a box, and reads x2 and y2 for
  // a pixel too.
  noteChanged(penBounds(geometry_.penX(call.x1), geometry_.penY(call.y1), geometry_.penX(call.x2),
                        geometry_.penY(call.y2)));
}

}  // namespace z::fine
