// Points, lines, boxes and circles on the four-colour graphics screen. These run in the
// unpaced generation loop: no allocation, one revision count per call.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

#include "display/error_locations.h"
#include "display/line_points.h"
#include "display/screen.h"
#include "display/video_layout.h"

namespace z {

namespace {

constexpr int kMaxX = kScreenWidth - 1;
constexpr int kMaxY = kScreenHeight - 1;

bool onScreen(int x, int y) {
  return static_cast<unsigned>(x) <= unsigned{kMaxX} && static_cast<unsigned>(y) <= unsigned{kMaxY};
}
int clampX(int x) { return std::clamp(x, 0, kMaxX); }
int clampY(int y) { return std::clamp(y, 0, kMaxY); }
// Two corners moved onto the screen's edge where they lie beyond it.
struct Ends {
  int x1;
  int y1;
  int x2;
  int y2;
};
inline Ends clampedEnds(int x1, int y1, int x2, int y2) {
  if (onScreen(x1, y1) && onScreen(x2, y2)) [[likely]]
    return {x1, y1, x2, y2};
  return {clampX(x1), clampY(y1), clampX(x2), clampY(y2)};
}

// The circle's vertical squeeze by 213/256, rounded, for v >= 0; in 32 bits, as r * 213
// exceeds 16 bits.
int aspectScale(int v) { return static_cast<int>((std::int32_t{v} * 213 + 128) / 256); }

// Stepping between rows alternates between the two banks: the byte offset from row y to
// row y + step (step -1 or +1); for step 0, no move at all. Without branches: the row's
// parity and the line's direction are coin tosses from one line to the next, so the step's
// sign and size enter as arithmetic (step & 1 is 1 for -1 and +1, 0 for 0).
int rowDelta(int y, int step) {
  const int odd = y & 1;
  const int move = 8192 - 16384 * odd + 80 * odd - 80 * static_cast<int>(step < 0);
  return move * (step & 1);
}

// The bits of pixel x within its byte.
unsigned pixelMask(int x) { return 0xC0u >> (2 * (static_cast<unsigned>(x) & 3u)); }

// The drawing colour in all four pixels of a byte.
unsigned inkOf(int color) { return static_cast<unsigned>(color) * 0x55u; }

// The pixels of `mask` in the byte under the pen take the ink's value.
void inkPixels(std::uint8_t* pen, unsigned mask, unsigned ink) {
  *pen = static_cast<std::uint8_t>((*pen & ~mask) | (ink & mask));
}

// The on-screen pixel (x, y) takes the ink's value.
void inkPixel(std::uint8_t* video, int x, int y, unsigned ink) {
  inkPixels(video + videoByteOffset(x, y), pixelMask(x), ink);
}

// The images of a line that are traced together, all stepping alike along the line: the
// line itself and, for a pair, its mirror image across a row, whose y moves the other way.
// Each has its first row, its y step and its ink.
template <std::size_t N>
struct LineImages {
  std::array<int, N> ys;
  std::array<int, N> stepYs;
  std::array<unsigned, N> inks;
};

// The pens of a line's images, each with its ink and its moves from row to row: the first
// move from its first row, then the second, back to the bank it started in, and so on.
template <std::size_t N>
struct ImagePens {
  ImagePens(std::uint8_t* video, int x, const LineImages<N>& images) : inks(images.inks) {
    for (std::size_t k = 0; k < N; ++k) {
      at[k] = video + videoByteOffset(x, images.ys[k]);
      firstMoves[k] = rowDelta(images.ys[k], images.stepYs[k]);
      secondMoves[k] = 80 * images.stepYs[k] - firstMoves[k];
    }
  }
  void ink(unsigned mask) {
    for (std::size_t k = 0; k < N; ++k) inkPixels(at[k], mask, inks[k]);
  }
  void moveAlongRow(int step) {
    for (std::uint8_t*& pen : at) pen += step;
  }

  std::array<std::uint8_t*, N> at{};
  std::array<int, N> firstMoves{};
  std::array<int, N> secondMoves{};
  std::array<unsigned, N> inks;
};

// A line whose x steps at every point, towards StepX, drawn as each of its images. Four
// pixels share a byte along x: the pixels the pen sets in a byte are gathered into one mask,
// and the byte is read and written once, when the pen leaves it.
template <int StepX, std::size_t N>
void traceAlongX(std::uint8_t* video, int x, const LineImages<N>& images, int dx, int dy) {
  ImagePens<N> pens(video, x, images);
  // After each move the next one leads back to the other bank: the two add up to one row.
  std::array<int, N> nextRows = pens.firstMoves;
  std::array<int, N> twoMoves{};
  for (std::size_t k = 0; k < N; ++k) twoMoves[k] = pens.firstMoves[k] + pens.secondMoves[k];
  unsigned mask = pixelMask(x);
  unsigned gathered = 0;
  int error = dx / 2;
  for (int left = dx;; --left) {
    gathered |= mask;
    if (left == 0) break;
    error += dy;
    if (error >= dx) {
      error -= dx;
      pens.ink(gathered);
      gathered = 0;
      for (std::size_t k = 0; k < N; ++k) {
        pens.at[k] += nextRows[k];
        nextRows[k] = twoMoves[k] - nextRows[k];
      }
    }
    if constexpr (StepX > 0) {
      mask >>= 2;
    } else {
      mask = (mask << 2) & 0xFFu;
    }
    if (mask == 0) {
      pens.ink(gathered);
      gathered = 0;
      pens.moveAlongRow(StepX);
      mask = StepX > 0 ? 0xC0u : 0x03u;
    }
  }
  pens.ink(gathered);
}

// A line whose y steps at every point (a single point included), towards StepX when x
// moves, drawn as each of its images: every pixel is in a row of its own. Rows alternate
// between the two banks, so the loop takes two rows a turn, each with its own fixed move to
// the next.
template <int StepX, std::size_t N>
void traceAlongY(std::uint8_t* video, int x, const LineImages<N>& images, int dx, int dy) {
  ImagePens<N> pens(video, x, images);
  unsigned mask = pixelMask(x);
  int error = dy / 2;
  const auto stepAlong = [&] {
    error += dx;
    if (error >= dy) {
      error -= dy;
      if constexpr (StepX > 0) {
        mask >>= 2;
        if (mask == 0) mask = 0xC0u, pens.moveAlongRow(1);
      } else {
        mask = (mask << 2) & 0xFFu;
        if (mask == 0) mask = 0x03u, pens.moveAlongRow(-1);
      }
    }
  };
  for (int left = dy;;) {
    pens.ink(mask);
    if (left-- == 0) break;
    stepAlong();
    for (std::size_t k = 0; k < N; ++k) pens.at[k] += pens.firstMoves[k];
    pens.ink(mask);
    if (left-- == 0) break;
    stepAlong();
    for (std::size_t k = 0; k < N; ++k) pens.at[k] += pens.secondMoves[k];
  }
}

// The outline of a circle, traced at double resolution (i and j are twice the offsets a and
// b), with eight images of each point and the vertical squeezed; `visit` gets the points on
// the screen. Every point lies within r of the centre, so a circle whose square misses the
// screen draws nothing, and one that meets it has coordinates well within int.
template <typename Visit>
void traceCircle(int cx, int cy, int r, Visit visit) {
  if (std::int64_t{cx} + r < 0 || std::int64_t{cx} - r > kMaxX || std::int64_t{cy} + r < 0 ||
      std::int64_t{cy} - r > kMaxY) {
    return;
  }
  const auto plotVisible = [&visit](int px, int py) {
    if (onScreen(px, py)) visit(px, py);
  };
  int i = 0;
  int j = 2 * r;
  int e = 0;
  for (;;) {
    if (i % 2 == 0) {
      const int a = i / 2;
      const int b = (j + 1) / 2;
      const int as = aspectScale(a);
      const int bs = aspectScale(b);
      plotVisible(cx + b, cy - as);
      plotVisible(cx - a, cy - bs);
      plotVisible(cx - b, cy + as);
      plotVisible(cx + a, cy + bs);
      plotVisible(cx + a, cy - bs);
      plotVisible(cx - b, cy - as);
      plotVisible(cx - a, cy + bs);
      plotVisible(cx + b, cy + as);
      if (i >= j) break;
    }
    e += 2 * i + 1;
    if (e >= 0) {
      e -= 2 * j - 1;
      --j;
    }
    ++i;
  }
}

}  // namespace

bool Screen::takeDrawingColor(int color, std::int16_t location) {
  if (color > 255) {
    errors_.raise(kIllegalFunctionCall, location);
    return false;
  }
  // Stored whether it changes or not, so that the drawing that follows has the colour at
  // hand instead of reading back what was just stored.
  const int low = color & 0xFF;
  drawColor_ = color == -1 ? 3 : (low <= 3 ? low : drawColor_);
  return true;
}

void Screen::plotRecorded(int x, int y) {
  inkPixel(video_.data(), x, y, inkOf(drawColor_));
  if (trace_ == nullptr) return;
  trace_->pixels.push_back({static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y),
                            static_cast<std::uint8_t>(drawColor_)});
}

int Screen::pixel(int x, int y) const {
  if (!onScreen(x, y)) return 0;
  return (video_[videoByteOffset(x, y)] >> videoBitShift(x)) & 3;
}

// While measured, a call stores nothing (stores skipped) or is recorded, followed, and stores
// its pixels one by one through plotRecorded. Measuring is all this path is for, so it is kept
// out of the usual calls' code: they need no registers saved and end in a jump to their
// line loop.
[[gnu::noinline]] void Screen::drawMeasured(DrawCall::Kind kind, int x1, int y1, int x2, int y2) {
  if (storesSkipped_) return;
  recordCall(kind, x1, y1, x2, y2);
  const auto line = [this](int fromX, int fromY, int toX, int toY) {
    forEachLinePoint(fromX, fromY, toX, toY, [this](int x, int y) { plotRecorded(x, y); });
  };
  switch (kind) {
    case DrawCall::Kind::Pixel:
      plotRecorded(x1, y1);
      break;
    case DrawCall::Kind::Line:
      line(x1, y1, x2, y2);
      break;
    case DrawCall::Kind::Box:
      forEachBoxEdge(x1, y1, x2, y2, line);
      break;
    case DrawCall::Kind::Circle:
      traceCircle(x1, y1, x2, [this](int x, int y) { plotRecorded(x, y); });
      break;
    case DrawCall::Kind::Clear:
      break;
  }
}

void Screen::setPixel(int x, int y, int color) {
  if (!takeDrawingColor(color, kLocationSetPixel)) return;
  ++revision_;
  if (!onScreen(x, y)) return;
  if (measured_) [[unlikely]] {
    drawMeasured(DrawCall::Kind::Pixel, x, y, x, y);
    return;
  }
  inkPixel(video_.data(), x, y, inkOf(drawColor_));
}

// The line from (x1, y1) to (x2, y2) drawn as each of its images (the line's own first
// row is images.ys[0]); all must lie on the screen. Inlined into drawLine and drawBox: the
// call would cost as much as a short line's pixels.
template <std::size_t N>
[[gnu::always_inline]] inline void traceLines(std::uint8_t* video, int x1, int x2, int y2,
                                              LineImages<N> images) {
  const int y1 = images.ys[0];
  const int dx = std::abs(x2 - x1);
  const int dy = std::abs(y2 - y1);
  const int stepY = stepToward(y1, y2);
  for (std::size_t k = 0; k < N; ++k) images.stepYs[k] = k == 0 ? stepY : -stepY;
  if (dx <= dy) {
    if (x1 <= x2) {
      traceAlongY<1>(video, x1, images, dx, dy);
    } else {
      traceAlongY<-1>(video, x1, images, dx, dy);
    }
  } else if (x1 < x2) {
    traceAlongX<1>(video, x1, images, dx, dy);
  } else {
    traceAlongX<-1>(video, x1, images, dx, dy);
  }
}

[[gnu::always_inline]] inline void Screen::traceLine(int x1, int y1, int x2, int y2) {
  traceLines<1>(video_.data(), x1, x2, y2, {{y1}, {}, {inkOf(drawColor_)}});
}

void Screen::drawLine(int x1, int y1, int x2, int y2, int color) {
  if (!takeDrawingColor(color, kLocationDrawLine)) return;
  const auto [fromX, fromY, toX, toY] = clampedEnds(x1, y1, x2, y2);
  ++revision_;
  if (measured_) [[unlikely]] {
    drawMeasured(DrawCall::Kind::Line, fromX, fromY, toX, toY);
    return;
  }
  traceLine(fromX, fromY, toX, toY);
}

void Screen::drawLineAndMirror(int x1, int y1, int x2, int y2, int mirrorY1, int mirrorY2,
                               int color, int mirrorColor) {
  const bool mirrorOnScreen = std::int64_t{y1} + mirrorY1 == std::int64_t{y2} + mirrorY2 &&
                              onScreen(x1, y1) && onScreen(x2, y2) && onScreen(x1, mirrorY1) &&
                              onScreen(x2, mirrorY2);
  if (measured_ || color > 255 || mirrorColor > 255 || !mirrorOnScreen) {
    drawLine(x1, y1, x2, y2, color);
    drawLine(x1, mirrorY1, x2, mirrorY2, mirrorColor);
    return;
  }
  takeDrawingColor(color, kLocationDrawLine);
  const unsigned ink = inkOf(drawColor_);
  takeDrawingColor(mirrorColor, kLocationDrawLine);
  const unsigned mirrorInk = inkOf(drawColor_);
  revision_ += 2;
  // In one pass the two pens step together, the image's second: a point the two share is
  // left in the image's ink, as by two calls, where they share it at the same step. That
  // holds for one ink, and for a line along x (its points differ in x); a steep line in two
  // colours may meet its image at two different steps unless their rows lie apart.
  const bool steep = std::abs(x2 - x1) <= std::abs(y2 - y1);
  const bool rowsApart = std::max(y1, y2) < std::min(mirrorY1, mirrorY2) ||
                         std::min(y1, y2) > std::max(mirrorY1, mirrorY2);
  if (ink != mirrorInk && steep && !rowsApart) {
    traceLines<1>(video_.data(), x1, x2, y2, {{y1}, {}, {ink}});
    traceLines<1>(video_.data(), x1, x2, mirrorY2, {{mirrorY1}, {}, {mirrorInk}});
    return;
  }
  traceLines<2>(video_.data(), x1, x2, y2, {{y1, mirrorY1}, {}, {ink, mirrorInk}});
}

void Screen::drawBox(int x1, int y1, int x2, int y2, int color) {
  if (!takeDrawingColor(color, kLocationDrawBox)) return;
  const auto [left, top, right, bottom] = clampedEnds(x1, y1, x2, y2);
  ++revision_;
  if (measured_) [[unlikely]] {
    drawMeasured(DrawCall::Kind::Box, left, top, right, bottom);
    return;
  }
  forEachBoxEdge(left, top, right, bottom, [this](int fromX, int fromY, int toX, int toY) {
    traceLine(fromX, fromY, toX, toY);
  });
}

void Screen::drawCircle(int x, int y, int r, int color) {
  if (r < 0 || r > 32767) {
    errors_.raise(kIllegalFunctionCall, kLocationDrawCircle);
    return;
  }
  if (!takeDrawingColor(color, kLocationDrawCircle)) return;
  ++revision_;
  if (measured_) [[unlikely]] {
    drawMeasured(DrawCall::Kind::Circle, x, y, r, 0);
    return;
  }
  std::uint8_t* const video = video_.data();
  const unsigned ink = inkOf(drawColor_);
  traceCircle(x, y, r, [video, ink](int px, int py) { inkPixel(video, px, py, ink); });
}

}  // namespace z
