// Points, lines, boxes and circles on the four-colour graphics screen. These run in the
// unpaced generation loop: no allocation, one revision count per call.
#include <algorithm>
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
  std::uint8_t* const video = video_.data();
  const int color = drawColor_;
  std::vector<PixelWrite>* const trace = trace_;
  for (int n = 0; n <= major; ++n) {
    storePixel(video, x, y, color, trace);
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
