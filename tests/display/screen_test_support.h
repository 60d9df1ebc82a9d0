#pragma once
// A graphics screen to draw on, and what was drawn on it.
#include <set>
#include <utility>

#include "display/screen.h"
#include "support/recording_error_sink.h"

namespace z::test {

using Point = std::pair<int, int>;
using PointSet = std::set<Point>;

inline PointSet litPixels(const Screen& screen) {
  PointSet lit;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      if (screen.pixel(x, y) != 0) lit.insert({x, y});
    }
  }
  return lit;
}

struct GraphicsScreen {
  GraphicsScreen() { screen.setScreenMode(kGraphicsMode); }
  RecordingErrorSink errors;
  Screen screen{errors};
};

}  // namespace z::test
