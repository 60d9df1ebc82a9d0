/*
 * Scales by nearest pixel: the letterbox gives the picture's place, the whole window is filled
 * with colour 0, and the picture's rows are then written over it, leaving the bars.
 */
#include "platform/x11/picture_scaler.h"

#include <algorithm>
#include <vector>

#include "platform/sdl/frame_painter.h"

namespace z::x11 {
namespace {

// The frame column or row under the centre of picture pixel `i` of `size`.
int sourceIndex(int i, int size, int sourceSize) {
  // The centre of pixel i lies at (2i + 1) / (2 size). With 640 columns shown on 1280, i = 2 gives
  // 5 * 640 / 2560 = 1 and i = 1279 gives 639, so the index stays below sourceSize.
  return static_cast<int>((2LL * i + 1) * sourceSize / (2LL * size));
}

}  // namespace

void scaleFrame(std::span<const std::uint32_t> frame, sdl::Extent extent,
                std::span<std::uint32_t> out) {
  const sdl::Placement p = sdl::letterbox(extent);
  std::fill(out.begin(), out.end(), sdl::framePixel(0));
  // The column mapping is the same for every row, so it is worked out once.
  std::vector<int> columns(static_cast<std::size_t>(p.width));
  for (int x = 0; x < p.width; ++x) {
    columns[static_cast<std::size_t>(x)] = sourceIndex(x, p.width, sdl::kFrameWidth);
  }
  for (int y = 0; y < p.height; ++y) {
    const auto sourceRow = static_cast<std::size_t>(sourceIndex(y, p.height, sdl::kFrameHeight));
    const auto source = frame.subspan(sourceRow * sdl::kFrameWidth, sdl::kFrameWidth);
    const auto rowStart =
        static_cast<std::size_t>(p.y + y) * static_cast<std::size_t>(extent.width) +
        static_cast<std::size_t>(p.x);
    auto row = out.subspan(rowStart, static_cast<std::size_t>(p.width));
    for (std::size_t x = 0; x < row.size(); ++x) {
      row[x] = source[static_cast<std::size_t>(columns[x])];
    }
  }
}

}  // namespace z::x11
