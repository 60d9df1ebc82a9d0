#include "present/picture_scaling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

namespace z::present {
namespace {

using cli::ScaleMode;

constexpr Extent kGraphics{320, 200};
constexpr Extent kText{640, 200};

// How much of each source pixel the axis shows, in window pixels.
std::vector<double> footprints(const std::vector<SourceSample>& axis, int source) {
  std::vector<double> sizes(static_cast<std::size_t>(source), 0.0);
  for (const SourceSample& s : axis) {
    sizes[static_cast<std::size_t>(s.first)] += 1.0 - s.weight / 256.0;
    sizes[static_cast<std::size_t>(s.second)] += s.weight / 256.0;
  }
  return sizes;
}

// Window pixels that blend two source pixels, per boundary between them.
int mostBlendedPerEdge(const std::vector<SourceSample>& axis, int source) {
  std::vector<int> blended(static_cast<std::size_t>(source), 0);
  for (const SourceSample& s : axis) {
    if (s.weight == 0) continue;
    EXPECT_EQ(s.second, s.first + 1);
    ++blended[static_cast<std::size_t>(s.first)];
  }
  int most = 0;
  for (const int b : blended) most = std::max(most, b);
  return most;
}

TEST(PictureScaling, SharpMakesEveryPixelABlockOfOneSizeWithEdgesOfAtMostOnePixel) {
  for (const Extent source : {kGraphics, kText}) {
    for (const Extent drawable : {Extent{960, 720}, Extent{1280, 960}, Extent{1000, 700},
                                  Extent{1920, 1080}, Extent{3840, 2160}, Extent{400, 300}}) {
      const PictureScaling s = planScaling(ScaleMode::Sharp, source, drawable);
      ASSERT_LE(std::abs(s.picture.width * 3 - s.picture.height * 4), 4);  // 4:3
      for (const auto& [axis, count, size] :
           {std::tuple{&s.columns, source.width, s.picture.width},
            std::tuple{&s.rows, source.height, s.picture.height}}) {
        // A block's share of the window is its exact size, give or take what linear
        // sampling at pixel centres gives away at its two edges: each edge is one enlarged
        // pixel wide, `block / factor` window pixels. Never the whole pixel by which
        // nearest-neighbour blocks differ.
        const double block = static_cast<double>(size) / count;
        const double enlarged = block / std::ceil(block);
        const std::vector<double> shares = footprints(*axis, count);
        for (const double share : shares) {
          EXPECT_NEAR(share, block, 1.0 - enlarged + 0.01)
              << drawable.width << "x" << drawable.height;
        }
        EXPECT_LT(*std::max_element(shares.begin(), shares.end()) -
                      *std::min_element(shares.begin(), shares.end()),
                  1.0);
        EXPECT_LE(mostBlendedPerEdge(*axis, count), 1) << drawable.width << "x" << drawable.height;
      }
    }
  }
}

TEST(PictureScaling, NearestIsThePlainStretchWithBlocksAWholePixelApart) {
  // 720 lines for 200: blocks of 3 and 4.
  const PictureScaling s = planScaling(ScaleMode::Nearest, kGraphics, {960, 720});
  std::vector<int> sizes(200, 0);
  for (const SourceSample& r : s.rows) {
    EXPECT_EQ(r.weight, 0);
    ++sizes[static_cast<std::size_t>(r.first)];
  }
  EXPECT_EQ(*std::min_element(sizes.begin(), sizes.end()), 3);
  EXPECT_EQ(*std::max_element(sizes.begin(), sizes.end()), 4);
}

TEST(PictureScaling, IntegerTakesWholeFactorsNearestTo4By3) {
  const struct {
    Extent source;
    Extent drawable;
    int x;
    int y;
  } cases[] = {
      {kGraphics, {1600, 1200}, 5, 6},  // exactly 4:3
      {kGraphics, {1280, 960}, 3, 4},   // 960 x 800
      {kGraphics, {960, 720}, 3, 3},    // 960 x 600
      {kGraphics, {1280, 1024}, 4, 5},  // full screen on 1280 x 1024: 1280 x 1000
      {kText, {1280, 960}, 2, 4},       // 1280 x 800
      {kText, {960, 720}, 1, 3},        // 640 x 600
      {kGraphics, {200, 100}, 1, 1},    // too small: cut to the window
  };
  for (const auto& c : cases) {
    const WholeFactors f = integerFactors(c.source, c.drawable);
    EXPECT_EQ(f.x, c.x) << c.drawable.width << "x" << c.drawable.height;
    EXPECT_EQ(f.y, c.y) << c.drawable.width << "x" << c.drawable.height;
    const PictureScaling s = planScaling(ScaleMode::Integer, c.source, c.drawable);
    EXPECT_EQ(s.picture.width, c.source.width * c.x);
    EXPECT_EQ(s.picture.x, (c.drawable.width - s.picture.width) / 2);
    for (std::size_t o = 0; o < s.rows.size(); ++o) {
      EXPECT_EQ(s.rows[o].first, static_cast<int>(o) / c.y);
      EXPECT_EQ(s.rows[o].weight, 0);
    }
  }
}

TEST(PictureScaling, DrawsThePictureBetweenBlackBars) {
  // Two source columns, red and blue, in a 2 x 1 source; 8 x 3 window, integer: 3 x 3.
  const std::vector<std::uint32_t> source{0xFFAA0000u, 0xFF0000AAu};
  PictureScaling s;
  s.picture = {1, 0, 6, 3};
  s.columns = {{0, 0, 0}, {0, 0, 0}, {0, 1, 128}, {1, 1, 0}, {1, 1, 0}, {1, 1, 0}};
  s.rows = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
  std::vector<std::uint32_t> out(8 * 3, 0);
  ScalingSpace cache;
  drawScaled(s, {source, 2, 1}, {0, 0, 8, 3}, out.data(), 8, cache);
  for (int y = 0; y < 3; ++y) {
    const auto row = [&](int x) { return out[static_cast<std::size_t>(y * 8 + x)]; };
    EXPECT_EQ(row(0), 0xFF000000u);
    EXPECT_EQ(row(1), 0xFFAA0000u);
    EXPECT_EQ(row(3), 0xFF550055u);  // half red, half blue
    EXPECT_EQ(row(6), 0xFF0000AAu);
    EXPECT_EQ(row(7), 0xFF000000u);
  }
}

TEST(PictureScaling, AWholeAreaDrawnAtOnceHoldsThePixelsDrawnOneByOne) {
  // Drawn at once, columns and rows showing the same samples are worked out once and
  // copied; drawn one pixel at a time nothing is shared.
  struct Case {
    ScaleMode mode;
    Extent source;
    Extent drawable;
  };
  const Case cases[] = {
      {ScaleMode::Sharp, kGraphics, {1280, 960}},  {ScaleMode::Sharp, kGraphics, {333, 251}},
      {ScaleMode::Sharp, kText, {700, 500}},       {ScaleMode::Nearest, kGraphics, {455, 301}},
      {ScaleMode::Integer, kGraphics, {700, 450}}, {ScaleMode::Integer, kText, {1300, 420}},
  };
  const std::uint32_t colours[] = {0xFF000000u, 0xFF55FFFFu, 0xFFFF55FFu, 0xFFFFFFFFu};
  std::vector<std::uint32_t> source(640 * 200);
  std::uint32_t noise = 12345;
  for (std::uint32_t& pixel : source) {
    noise = noise * 1103515245u + 12345u;
    // Runs of one colour, as a picture has, and lone pixels between them.
    pixel = (noise >> 28) < 4 ? colours[(noise >> 16) & 3] : colours[0];
  }
  for (const Case& c : cases) {
    const PictureScaling s = planScaling(c.mode, c.source, c.drawable);
    const SourcePixels pixels{source, 640, c.source.width == kGraphics.width ? 2 : 1};
    const auto size = static_cast<std::size_t>(c.drawable.width * c.drawable.height);
    std::vector<std::uint32_t> whole(size, 1);
    std::vector<std::uint32_t> single(size, 2);
    ScalingSpace space;
    drawScaled(s, pixels, {0, 0, c.drawable.width, c.drawable.height}, whole.data(),
               c.drawable.width, space);
    for (int y = 0; y < c.drawable.height; ++y) {
      for (int x = 0; x < c.drawable.width; ++x) {
        drawScaled(s, pixels, {x, y, 1, 1}, single.data() + y * c.drawable.width + x, 1, space);
      }
    }
    const auto differing = std::mismatch(whole.begin(), whole.end(), single.begin());
    EXPECT_EQ(differing.first, whole.end())
        << c.drawable.width << "x" << c.drawable.height << ": first difference at pixel "
        << (differing.first - whole.begin());
  }
}

TEST(PictureScaling, TheAreaShowingASourceRectangleHoldsItsBlendsAndStaysInTheWindow) {
  struct Case {
    const char* name;
    ScaleMode mode;
    Extent drawable;
    Placement changed;
  };
  const Case cases[] = {
      {"sharp, blended edges", ScaleMode::Sharp, {1366, 768}, {100, 50, 4, 2}},
      {"nearest", ScaleMode::Nearest, {1000, 700}, {0, 0, 8, 4}},
      {"integer, letterboxed", ScaleMode::Integer, {1920, 1080}, {316, 198, 4, 2}},
      {"integer, cut by a tiny window", ScaleMode::Integer, {200, 150}, {200, 100, 120, 100}},
  };
  for (const Case& c : cases) {
    const PictureScaling s = planScaling(c.mode, kGraphics, c.drawable);
    const Placement area = shownArea(s, c.changed, c.drawable);
    // Every window pixel whose samples touch the rectangle lies in the area, and none of
    // the area's edge columns and rows could be left out.
    const auto touches = [](const SourceSample& sample, int from, int to) {
      return (sample.first >= from && sample.first < to) ||
             (sample.weight > 0 && sample.second >= from && sample.second < to);
    };
    // The window pixels along one axis whose sample touches source pixels from..to-1.
    const auto touched = [&](const std::vector<SourceSample>& samples, int at, int size, int from,
                             int to) {
      std::pair<int, int> span{size, 0};
      for (int o = 0; o < static_cast<int>(samples.size()); ++o) {
        const int pixel = at + o;
        if (pixel < 0 || pixel >= size) continue;
        if (touches(samples[static_cast<std::size_t>(o)], from, to)) {
          span = {std::min(span.first, pixel), std::max(span.second, pixel + 1)};
        }
      }
      return span;
    };
    const auto [left, right] = touched(s.columns, s.picture.x, c.drawable.width, c.changed.x,
                                       c.changed.x + c.changed.width);
    const auto [top, bottom] = touched(s.rows, s.picture.y, c.drawable.height, c.changed.y,
                                       c.changed.y + c.changed.height);
    EXPECT_LE(area.x, left) << c.name;
    EXPECT_GE(area.x + area.width, right) << c.name;
    EXPECT_LE(area.y, top) << c.name;
    EXPECT_GE(area.y + area.height, bottom) << c.name;
    EXPECT_GE(area.x, 0) << c.name;
    EXPECT_GE(area.y, 0) << c.name;
    EXPECT_LE(area.x + area.width, c.drawable.width) << c.name;
    EXPECT_LE(area.y + area.height, c.drawable.height) << c.name;
    // No more than a window pixel of slack on each side.
    EXPECT_GE(area.x, left - 1) << c.name;
    EXPECT_LE(area.x + area.width, right + 1) << c.name;
  }
}

}  // namespace
}  // namespace z::present
