/*
 * Works out window and picture geometry in whole pixels, with divisions that round down so that
 * results never exceed the space given.
 */
#include "present/window_layout.h"

#include <algorithm>

namespace z::present {
namespace {

constexpr int kUnitWidth = 320;
constexpr int kUnitHeight = 240;
constexpr int kComfortPercent = 85;

}  // namespace

Extent defaultWindowSize(Extent usableDesktop) {
  const int byWidth = usableDesktop.width * kComfortPercent / (100 * kUnitWidth);
  const int byHeight = usableDesktop.height * kComfortPercent / (100 * kUnitHeight);
  // The tighter axis decides: 1920 x 1080 allows 5 by width and 3 by height, giving 960 x 720.
  const int scale = std::max(1, std::min(byWidth, byHeight));
  return {kUnitWidth * scale, kUnitHeight * scale};
}

Placement letterbox(Extent drawable) {
  // Compare 4:3 against the area's own ratio in integers: width * 3 against height * 4.
  if (drawable.width * 3 > drawable.height * 4) {
    const int width = drawable.height * 4 / 3;
    // A 1920 x 1080 area gives a picture 1440 wide with 240 black on the left.
    return {(drawable.width - width) / 2, 0, width, drawable.height};
  }
  const int height = drawable.width * 3 / 4;
  return {0, (drawable.height - height) / 2, drawable.width, height};
}

}  // namespace z::present
