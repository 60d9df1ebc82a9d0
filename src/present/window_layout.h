#pragma once
// Window geometry: the default window size and where the 4:3 picture sits in a window.
namespace z::present {

struct Extent {
  int width;
  int height;
};

struct Placement {
  int x;
  int y;
  int width;
  int height;

  bool operator==(const Placement&) const = default;
};

// The largest whole multiple of 320 x 240 that fits into 85% of the usable desktop; at least
// 320 x 240.
Extent defaultWindowSize(Extent usableDesktop);

// The largest 4:3 rectangle centred in the drawable area; the rest stays black.
Placement letterbox(Extent drawable);

}  // namespace z::present
