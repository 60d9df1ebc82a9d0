#pragma once
// How the screen's pixels become the window's: where the picture sits in the drawable area
// and, for every column and row of it, which source pixels it shows and how much of each.
//   sharp    every pixel becomes a block of one size: a whole-number nearest-neighbour
//            enlargement to at least the final size, then a linear reduction to the 4:3
//            picture, so that edges blend over at most one window pixel;
//   integer  whole factors on each axis, as close to 4:3 as whole numbers allow,
//            letterboxed, no blending;
//   nearest  the 4:3 picture, each window pixel showing the nearest source pixel.
// The source is the screen at its own resolution: 320 x 200 graphics pixels, or the text
// screen's 640 x 200.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/cli/desktop_command_line.h"
#include "present/window_layout.h"

namespace z::present {

// One column or row of the picture: the source pixel it shows, and the next one blended in
// with `weight` / 256 (0: none).
struct SourceSample {
  int first = 0;
  int second = 0;
  int weight = 0;
};

struct PictureScaling {
  Placement picture{};
  std::vector<SourceSample> columns;
  std::vector<SourceSample> rows;
};

PictureScaling planScaling(cli::ScaleMode mode, Extent source, Extent drawable);

// The whole factors of the integer mode for a source in a drawable area.
struct WholeFactors {
  int x = 1;
  int y = 1;
};
WholeFactors integerFactors(Extent source, Extent drawable);

// The source's pixels, `step` apart in a row of `pitch` pixels (0xAARRGGBB).
struct SourcePixels {
  std::span<const std::uint32_t> pixels;
  int pitch = 0;
  int step = 1;
};

// The part of the drawable area whose pixels show any of the source pixels in `changed`
// (blends included), cut to the drawable area; empty (no width) when none does.
Placement shownArea(const PictureScaling& scaling, Placement changed, Extent drawable);

// Working space of drawScaled, kept between frames.
struct ColumnRun {
  SourceSample sample;
  int count = 0;
};
struct ScalingSpace {
  std::vector<ColumnRun> runs;
  std::vector<std::uint32_t> rows;
};

// Draws the part `area` of the drawable area into `out` (rows of `outPitch` pixels, the
// first the area's top left): black around the picture, the scaled source in it. Drawn part
// by part, the pixels are exactly those of the whole area drawn at once.
void drawScaled(const PictureScaling& scaling, const SourcePixels& source, Placement area,
                std::uint32_t* out, int outPitch, ScalingSpace& space);

}  // namespace z::present
