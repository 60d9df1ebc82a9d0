// Points, lines, boxes and circles on the four-colour graphics screen. These run in the
// unpaced generation loop: no allocation, one revision count per call.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

#include "display/display_error_locations.h"
#include "display/screen.h"
#include "display/video_layout.h"

namespace z {

namespace {

constexpr int kMaxX = kScreenWidth - 1;
constexpr int kMaxY = kScreenHeight - 1;

bool onScreen(int x, int y) { return x >= 0 && x <= kMaxX && y >= 0 && y <= kMaxY; }
int clampX(int x) { return std::clamp(x, 0, kMaxX); }
int clampY(int y) { return std::clamp(y, 0, kMaxY); }
int stepToward(int from, int to) { return from < to ? 1 : (from > to ? -1 : 0); }

// The circle's vertical squeeze by 213/256, rounded, for v >= 0; in 32 bits, as r * 213
// exceeds 16 bits.
int aspectScale(int v) { return static_cast<int>((std::int32_t{v} * 213 + 128) / 256); }

// Stores one on-screen pixel. Callers keep the buffer, colour and trace in locals: byte
// stores may alias any member, which would otherwise force a reload at every pixel.
inline void storePixel(std::uint8_t* video, int x, int y, int color,
                       std::vector<PixelWrite>* trace) {
  std::uint8_t& byte = video[videoByteOffset(x, y)];
  const int shift = videoBitShift(x);
  byte = static_cast<std::uint8_t>((byte & ~(3 << shift)) | (color << shift));
  if (trace != nullptr) [[unlikely]] {
    trace->push_back({static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y),
                      static_cast<std::uint8_t>(color)});
  }
}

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

// Where each row starts in the video buffer.
constexpr std::array<std::uint16_t, kScreenHeight> kRowOffsets = [] {
  std::array<std::uint16_t, kScreenHeight> rows{};
  for (int y = 0; y < kScreenHeight; ++y) {
    rows[static_cast<std::size_t>(y)] = static_cast<std::uint16_t>(videoByteOffset(0, y));
  }
  return rows;
}();

std::uint8_t* rowStart(std::uint8_t* video, int y) {
  return video + kRowOffsets[static_cast<std::size_t>(y)];
}

// The bits of pixel x within its byte.
unsigned pixelMask(int x) { return 0xC0u >> (2 * (static_cast<unsigned>(x) & 3u)); }

// A line whose x steps at every point, towards StepX. Four pixels share a byte along x, so
// the byte under the pen stays in a register until the pen leaves it.
template <int StepX>
void traceAlongX(std::uint8_t* video, int x, int y, int dx, int dy, int stepY, unsigned ink) {
  std::uint8_t* row = rowStart(video, y);
  int column = x >> 2;
  unsigned mask = pixelMask(x);
  unsigned byte = row[column];
  int error = dx / 2;
  for (int left = dx;; --left) {
    byte = (byte & ~mask) | (ink & mask);
    if (left == 0) break;
    error += dy;
    if (error >= dx) {
      error -= dx;
      row[column] = static_cast<std::uint8_t>(byte);
      y += stepY;
      row = rowStart(video, y);
      byte = row[column];
    }
    if constexpr (StepX > 0) {
      mask >>= 2;
      if (mask == 0) {
        row[column] = static_cast<std::uint8_t>(byte);
        ++column;
        mask = 0xC0u;
        byte = row[column];
      }
    } else {
      mask = (mask << 2) & 0xFFu;
      if (mask == 0) {
        row[column] = static_cast<std::uint8_t>(byte);
        --column;
        mask = 0x03u;
        byte = row[column];
      }
    }
  }
  row[column] = static_cast<std::uint8_t>(byte);
}

// A line whose y steps at every point (a single point included): every pixel is in a row
// of its own.
void traceAlongY(std::uint8_t* video, int x, int y, int dx, int dy, int stepX, int stepY,
                 unsigned ink) {
  int error = dy / 2;
  for (int left = dy;; --left) {
    std::uint8_t& byte = rowStart(video, y)[x >> 2];
    const unsigned mask = pixelMask(x);
    byte = static_cast<std::uint8_t>((byte & ~mask) | (ink & mask));
    if (left == 0) break;
    error += dx;
    if (error >= dy) {
      error -= dy;
      x += stepX;
    }
    y += stepY;
  }
}

}  // namespace

bool Screen::takeDrawingColor(int color, std::int16_t location) {
  if (color > 255) {
    errors_.raise(kIllegalFunctionCall, location);
    return false;
  }
  if (color == -1) {
    drawColor_ = 3;
  } else if ((color & 0xFF) <= 3) {
    drawColor_ = color & 0xFF;
  }
  return true;
}

void Screen::plot(int x, int y) { storePixel(video_.data(), x, y, drawColor_, trace_); }

int Screen::pixel(int x, int y) const {
  if (!onScreen(x, y)) return 0;
  return (video_[videoByteOffset(x, y)] >> videoBitShift(x)) & 3;
}

void Screen::setPixel(int x, int y, int color) {
  if (!takeDrawingColor(color, kLocationSetPixel)) return;
  if (onScreen(x, y)) plot(x, y);
  ++revision_;
}

// Both end points must already lie on the screen.
void Screen::traceLine(int x1, int y1, int x2, int y2) {
  if (trace_ != nullptr) [[unlikely]] {
    forEachLinePoint(x1, y1, x2, y2, [this](int x, int y) { plot(x, y); });
    return;
  }
  const int dx = std::abs(x2 - x1);
  const int dy = std::abs(y2 - y1);
  const int stepY = stepToward(y1, y2);
  // The drawing colour in all four pixels of a byte.
  const unsigned ink = static_cast<unsigned>(drawColor_) * 0x55u;
  if (dx <= dy) {
    traceAlongY(video_.data(), x1, y1, dx, dy, stepToward(x1, x2), stepY, ink);
  } else if (x1 < x2) {
    traceAlongX<1>(video_.data(), x1, y1, dx, dy, stepY, ink);
  } else {
    traceAlongX<-1>(video_.data(), x1, y1, dx, dy, stepY, ink);
  }
}

void Screen::drawLine(int x1, int y1, int x2, int y2, int color) {
  if (!takeDrawingColor(color, kLocationDrawLine)) return;
  traceLine(clampX(x1), clampY(y1), clampX(x2), clampY(y2));
  ++revision_;
}

void Screen::drawBox(int x1, int y1, int x2, int y2, int color) {
  if (!takeDrawingColor(color, kLocationDrawBox)) return;
  const int left = clampX(x1);
  const int top = clampY(y1);
  const int right = clampX(x2);
  const int bottom = clampY(y2);
  traceLine(left, top, right, top);
  traceLine(right, top, right, bottom);
  traceLine(right, bottom, left, bottom);
  traceLine(left, bottom, left, top);
  ++revision_;
}

void Screen::drawCircle(int x, int y, int r, int color) {
  if (r < 0 || r > 32767) {
    errors_.raise(kIllegalFunctionCall, kLocationDrawCircle);
    return;
  }
  if (!takeDrawingColor(color, kLocationDrawCircle)) return;
  // Wide coordinates, so that a far-off centre cannot overflow when the offsets are added.
  const std::int64_t cx = x;
  const std::int64_t cy = y;
  const auto plotVisible = [this](std::int64_t px, std::int64_t py) {
    if (px >= 0 && px <= kMaxX && py >= 0 && py <= kMaxY) {
      plot(static_cast<int>(px), static_cast<int>(py));
    }
  };
  // The outline is traced at double resolution: i and j are twice the offsets a and b.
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
  ++revision_;
}

}  // namespace z
