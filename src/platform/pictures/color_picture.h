#pragma once
// The graphics screen as the colour numbers it shows, and its enlargement for pictures that
// are zoomed or shown at the 4:3 shape of the display.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "display/screen.h"

namespace z::pictures {

using VideoBuffer = std::array<std::uint8_t, kVideoBufferSize>;

// A picture as screen colour numbers 0..15, row by row from the top.
struct ColorPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> colors;

  std::uint8_t at(int x, int y) const {
    return colors[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
  bool operator==(const ColorPicture&) const = default;
};

// How many picture pixels one screen pixel becomes, across and down.
struct PixelScale {
  int x = 1;
  int y = 1;
  bool operator==(const PixelScale&) const = default;
};

inline constexpr int kMaxZoom = 10;

// zoom: a whole factor 1..kMaxZoom, or none. aspect: show the 4:3 display shape, where a
// screen pixel is 5 wide to 6 tall; with a zoom N the height factor is the whole number
// nearest to 6/5 N. Without either, 1 x 1.
PixelScale pixelScaleFor(std::optional<int> zoom, bool aspect);

// The 320 x 200 screen in the colours that pixel values 0..3 show (colour numbers 0..15).
ColorPicture screenPicture(const VideoBuffer& video, const std::array<int, 4>& pixelColors);

// Every pixel of a width x height grid (row by row from the top) becomes a block of scale.x
// by scale.y: an exact enlargement, no pixel blended with another.
template <typename Pixel>
std::vector<Pixel> scaledPixels(const std::vector<Pixel>& pixels, int width, int height,
                                PixelScale scale) {
  std::vector<Pixel> scaled;
  scaled.reserve(pixels.size() * static_cast<std::size_t>(scale.x) *
                 static_cast<std::size_t>(scale.y));
  std::vector<Pixel> row;
  row.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(scale.x));
  for (int y = 0; y < height; ++y) {
    row.clear();
    const auto start = pixels.begin() + static_cast<std::ptrdiff_t>(y) * width;
    for (auto pixel = start; pixel != start + width; ++pixel) {
      row.insert(row.end(), static_cast<std::size_t>(scale.x), *pixel);
    }
    for (int copy = 0; copy < scale.y; ++copy) scaled.insert(scaled.end(), row.begin(), row.end());
  }
  return scaled;
}

// Every pixel becomes a block of scale.x by scale.y.
ColorPicture scaledPicture(const ColorPicture& picture, PixelScale scale);

// 3 bytes a pixel in the exact colours of the adapter.
std::vector<std::uint8_t> rgbPixels(const ColorPicture& picture);

}  // namespace z::pictures
