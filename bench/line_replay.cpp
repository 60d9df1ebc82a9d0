#include "line_replay.h"

#include <cstdlib>

namespace z::bench {
namespace {

constexpr int kStride = static_cast<int>(kRowBytes);

// Sets the pixels of `mask` in the byte at p to the ink's.
inline void paint(std::uint8_t* p, unsigned mask, unsigned ink) {
  *p = static_cast<std::uint8_t>((*p & ~mask) | (ink & mask));
}

std::uint8_t* byteOf(RowBuffer& buffer, int x, int y) {
  return buffer.data() + y * kStride + (x >> 2);
}

unsigned maskOf(int x) { return 0xC0u >> (2 * (x & 3)); }

// Along x the pixels of one byte are gathered into one mask and painted together when the
// pen leaves the byte, so a byte is read and written once per visit.
template <bool Rightwards>
void lineAlongX(std::uint8_t* p, unsigned mask, int dx, int dy, int rowStep, unsigned ink) {
  unsigned gathered = 0;
  int error = dx / 2;
  for (int n = 0;; ++n) {
    gathered |= mask;
    if (n == dx) break;
    error += dy;
    if (error >= dx) {
      error -= dx;
      paint(p, gathered, ink);
      gathered = 0;
      p += rowStep;
    }
    mask = Rightwards ? mask >> 2 : (mask << 2) & 0xFFu;
    if (mask == 0) {
      paint(p, gathered, ink);
      gathered = 0;
      p += Rightwards ? 1 : -1;
      mask = Rightwards ? 0xC0u : 0x03u;
    }
  }
  paint(p, gathered, ink);
}

// Along y every pixel is in a row of its own; x moves now and then, a pixel within the byte.
// Branches beat a branch-free x step here: most moves stay inside the byte.
template <bool Rightwards>
void lineAlongY(std::uint8_t* p, unsigned mask, int dx, int dy, int rowStep, unsigned ink) {
  int error = dy / 2;
  for (int left = dy;; --left) {
    paint(p, mask, ink);
    if (left == 0) break;
    error += dx;
    if (error >= dy) {
      error -= dy;
      if constexpr (Rightwards) {
        mask >>= 2;
        if (mask == 0) mask = 0xC0u, ++p;
      } else {
        mask = (mask << 2) & 0xFFu;
        if (mask == 0) mask = 0x03u, --p;
      }
    }
    p += rowStep;
  }
}

void line(RowBuffer& buffer, int x1, int y1, int x2, int y2, unsigned ink) {
  const int dx = std::abs(x2 - x1);
  const int dy = std::abs(y2 - y1);
  // The row step as arithmetic: the line's direction is a coin toss from one line to the next.
  const int rowStep = kStride * (static_cast<int>(y2 > y1) - static_cast<int>(y2 < y1));
  if (dx <= dy) {
    if (x2 < x1) {
      lineAlongY<false>(byteOf(buffer, x1, y1), maskOf(x1), dx, dy, rowStep, ink);
    } else {
      lineAlongY<true>(byteOf(buffer, x1, y1), maskOf(x1), dx, dy, rowStep, ink);
    }
  } else if (x2 > x1) {
    lineAlongX<true>(byteOf(buffer, x1, y1), maskOf(x1), dx, dy, rowStep, ink);
  } else {
    lineAlongX<false>(byteOf(buffer, x1, y1), maskOf(x1), dx, dy, rowStep, ink);
  }
}

// The outline at double resolution, eight images of each point, the vertical squeezed by
// 213/256; only the points on the screen are painted, none when the circle's square misses it.
void circle(RowBuffer& buffer, int cx, int cy, int r, unsigned ink) {
  if (cx + r < 0 || cx - r >= kScreenWidth || cy + r < 0 || cy - r >= kScreenHeight) return;
  const auto dot = [&](int x, int y) {
    if (x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight) {
      paint(byteOf(buffer, x, y), maskOf(x), ink);
    }
  };
  const auto squeeze = [](int v) { return (v * 213 + 128) / 256; };
  int j = 2 * r;
  int e = 0;
  for (int i = 0;; ++i) {
    if ((i & 1) == 0) {
      const int a = i / 2;
      const int b = (j + 1) / 2;
      const int as = squeeze(a);
      const int bs = squeeze(b);
      for (const auto& [x, y] : {std::array{cx + b, cy - as},
                                 {cx - a, cy - bs},
                                 {cx - b, cy + as},
                                 {cx + a, cy + bs},
                                 {cx + a, cy - bs},
                                 {cx - b, cy - as},
                                 {cx - a, cy + bs},
                                 {cx + b, cy + as}}) {
        dot(x, y);
      }
      if (i >= j) break;
    }
    e += 2 * i + 1;
    if (e >= 0) e -= 2 * j - 1, --j;
  }
}

}  // namespace

void replayCalls(const DrawCall* first, const DrawCall* last, RowBuffer& buffer) {
  for (const DrawCall* c = first; c != last; ++c) {
    const unsigned ink = c->color * 0x55u;
    switch (c->kind) {
      case DrawCall::Kind::Clear:
        buffer.fill(0);
        break;
      case DrawCall::Kind::Pixel:
        paint(byteOf(buffer, c->x1, c->y1), maskOf(c->x1), ink);
        break;
      case DrawCall::Kind::Line:
        line(buffer, c->x1, c->y1, c->x2, c->y2, ink);
        break;
      case DrawCall::Kind::Box:
        line(buffer, c->x1, c->y1, c->x2, c->y1, ink);
        line(buffer, c->x2, c->y1, c->x2, c->y2, ink);
        line(buffer, c->x2, c->y2, c->x1, c->y2, ink);
        line(buffer, c->x1, c->y2, c->x1, c->y1, ink);
        break;
      case DrawCall::Kind::Circle:
        circle(buffer, c->x1, c->y1, c->x2, ink);
        break;
    }
  }
}

}  // namespace z::bench
