#pragma once
// The points of a line on a pixel grid and the edges of a box, as the screen draws them: the
// one definition that the screen's fast loops keep to and that a finer grid draws by.
#include <cstdlib>

namespace z {

inline int stepToward(int from, int to) { return from < to ? 1 : (from > to ? -1 : 0); }

// Every point of the line from (x1, y1) to (x2, y2) in drawing order: the major axis steps
// at every point, the minor one when the error, starting at half the major length, reaches
// that length. The screen's fast loops keep to it, point for point.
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

// The four edges of a box, clockwise from its first corner.
template <typename Edge>
void forEachBoxEdge(int left, int top, int right, int bottom, Edge edge) {
  edge(left, top, right, top);
  edge(right, top, right, bottom);
  edge(right, bottom, left, bottom);
  edge(left, bottom, left, top);
}

}  // namespace z
