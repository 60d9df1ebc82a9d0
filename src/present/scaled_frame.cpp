/*
 * Keeps a painted frame and a scaling plan between calls, so that an update costs only what
 * changed. An update first settles the plan, then paints the changed source rectangles and maps
 * them to drawable areas. Drawing reads the frame, plan and mode the last update left, so update
 * comes first.
 */
#include "present/scaled_frame.h"

#include "present/frame_painter.h"

namespace z::present {

ScaledFrame::ScaledFrame(cli::ScaleMode mode)
    : mode_(mode), frame_(static_cast<std::size_t>(kFrameWidth * kFrameHeight), framePixel(0)) {}

std::vector<Placement> ScaledFrame::update(const ScreenSnapshot& shown, bool cursorLit,
                                           ScreenChanges& changes, Extent drawable) {
  graphics_ = shown.mode == kGraphicsMode;
  // The screen at its own resolution: graphics pixels are two frame pixels wide.
  const Extent source{graphics_ ? kScreenWidth : kFrameWidth, kFrameHeight};
  if (drawable.width != plannedFor_.width || drawable.height != plannedFor_.height ||
      source.width != plannedSourceWidth_) {
    scaling_ = planScaling(mode_, source, drawable);
    plannedFor_ = drawable;
    plannedSourceWidth_ = source.width;
    // A new plan may move every pixel; marking this before the rectangles are taken makes them
    // cover the whole source.
    changes.addEverything();
  }
  const std::vector<Placement> changed = changes.rectangles(source);
  for (const Placement& area : changed) paintFrame(shown, cursorLit, frame_, area);
  std::vector<Placement> areas;
  if (changes.everything()) {
    areas.push_back({0, 0, drawable.width, drawable.height});
  } else {
    for (const Placement& rect : changed) {
      const Placement area = shownArea(scaling_, rect, drawable);
      if (area.width > 0) areas.push_back(area);
    }
  }
  changes.clear();
  return areas;
}

void ScaledFrame::draw(Placement area, std::uint32_t* out, int outPitch) {
  // In graphics mode a step of 2 reads one of each pair of equal frame pixels.
  drawScaled(scaling_, {frame_, kFrameWidth, graphics_ ? 2 : 1}, area, out, outPitch, space_);
}

}  // namespace z::present
