// Points, lines, boxes and circles on the four-colour graphics screen. These run in the
// unpaced generation loop: no allocation, one revision count per call.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

#include "display/error_locations.h"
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
int stepToward(int from, int to) { return from < to ? 1 : (from > to ? -1 : 0); }

// The circle's vertical squeeze by 213/256, rounded, for v >= 0; in 32 bits, as r * 213
// exceeds 16 bits.
int aspectScale(int v) { return static_cast<int>((std::int32_t{v} * 213 + 128) / 256); }

// Every point of the line from (x1, y1) to (x2, y2) in drawing order: the major axis steps
// at every point, the minor one when the error, starting at half the major length, reaches
// that length. This is the definition the fast loops below keep to, point for point.
template <typename Visit>
void forEachLinePoint(int x1, int y1, int x2, int y2, Visit visit) {
  const int dx = std::abs(x2 - x1);
  const int dy = std::abs(y2 - y1);
  const int stepX = stepToward(x1, x2);
  const int stepY = stepToward(y1, y2);
  const bool xMajor = dx > dy;
  const int major = xMajor ? dx : dy;
  const int minor = xMajor ? dy : dx;
  int x = x1;
  int y = y1;
  int error = major / 2;
  for (int n = 0; n <= major; ++n) {
    visit(x, y);
    error += minor;
    if (error >= major) {
      error -= major;
      if (xMajor) {
        y += stepY;
      } else {
        x += stepX;
      }
    }
    if (xMajor) {
      x += stepX;
    } else {
      y += stepY;
    }
  }
}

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

// A line whose x steps at every point, towards StepX. Four pixels share a byte along x: the
// pixels the pen sets in a byte are gathered into one mask, and the byte is read and written
// once, when the pen leaves it.
template <int StepX>
void traceAlongX(std::uint8_t* video, int x, int y, int dx, int dy, int stepY, unsigned ink) {
  std::uint8_t* pen = video + videoByteOffset(x, y);
  // After each move the next one leads back to the other bank: the two add up to one row.
  int nextRow = rowDelta(y, stepY);
  const int twoMoves = 80 * stepY;
  unsigned mask = pixelMask(x);
  unsigned gathered = 0;
  int error = dx / 2;
  for (int left = dx;; --left) {
    gathered |= mask;
    if (left == 0) break;
    error += dy;
    if (error >= dx) {
      error -= dx;
      inkPixels(pen, gathered, ink);
      gathered = 0;
      pen += nextRow;
      nextRow = twoMoves - nextRow;
    }
    if constexpr (StepX > 0) {
      mask >>= 2;
    } else {
      mask = (mask << 2) & 0xFFu;
    }
    if (mask == 0) {
      inkPixels(pen, gathered, ink);
      gathered = 0;
      pen += StepX;
      mask = StepX > 0 ? 0xC0u : 0x03u;
    }
  }
  inkPixels(pen, gathered, ink);
}

// A line whose y steps at every point (a single point included), towards StepX when x
// moves: every pixel is in a row of its own. Rows alternate between the two banks, so the
// loop takes two rows a turn, each with its own fixed move to the next.
template <int StepX>
void traceAlongY(std::uint8_t* video, int x, int y, int dx, int dy, int stepY, unsigned ink) {
  std::uint8_t* pen = video + videoByteOffset(x, y);
  const int firstMove = rowDelta(y, stepY);
  const int secondMove = 80 * stepY - firstMove;
  unsigned mask = pixelMask(x);
  int error = dy / 2;
  const auto stepAlong = [&] {
    error += dx;
    if (error >= dy) {
      error -= dy;
      if constexpr (StepX > 0) {
        mask >>= 2;
        if (mask == 0) mask = 0xC0u, ++pen;
      } else {
        mask = (mask << 2) & 0xFFu;
        if (mask == 0) mask = 0x03u, --pen;
      }
    }
  };
  for (int left = dy;;) {
    inkPixels(pen, mask, ink);
    if (left-- == 0) break;
    stepAlong();
    pen += firstMove;
    inkPixels(pen, mask, ink);
    if (left-- == 0) break;
    stepAlong();
    pen += secondMove;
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

// A pixel of a recorded call: stored, and listed in the trace.
void Screen::plotRecorded(int x, int y) {
  inkPixel(video_.data(), x, y, inkOf(drawColor_));
  trace_->pixels.push_back({static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y),
                            static_cast<std::uint8_t>(drawColor_)});
}

int Screen::pixel(int x, int y) const {
  if (!onScreen(x, y)) return 0;
  return (video_[videoByteOffset(x, y)] >> videoBitShift(x)) & 3;
}

// The four edges of a box, clockwise from its first corner.
template <typename Edge>
void forEachBoxEdge(int left, int top, int right, int bottom, Edge edge) {
  edge(left, top, right, top);
  edge(right, top, right, bottom);
  edge(right, bottom, left, bottom);
  edge(left, bottom, left, top);
}

// While measured, a call stores nothing (stores skipped) or is recorded and stores its
// pixels one by one through plotRecorded. Measuring is all this path is for, so it is kept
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

// Both end points must already lie on the screen. Inlined into drawLine and drawBox: the
// call would cost as much as a short line's pixels.
[[gnu::always_inline]] inline void Screen::traceLine(int x1, int y1, int x2, int y2) {
  std::uint8_t* const video = video_.data();
  const unsigned ink = inkOf(drawColor_);
  const int dx = std::abs(x2 - x1);
  const int dy = std::abs(y2 - y1);
  const int stepY = stepToward(y1, y2);
  if (dx <= dy) {
    if (x1 <= x2) {
      traceAlongY<1>(video, x1, y1, dx, dy, stepY, ink);
    } else {
      traceAlongY<-1>(video, x1, y1, dx, dy, stepY, ink);
    }
  } else if (x1 < x2) {
    traceAlongX<1>(video, x1, y1, dx, dy, stepY, ink);
  } else {
    traceAlongX<-1>(video, x1, y1, dx, dy, stepY, ink);
  }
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
