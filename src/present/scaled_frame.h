#pragma once
// The picture of the screen on show, scaled into a drawable area as the scale mode says, and
// brought up to date only where the screen changed: the frame is painted again only in the
// changed rectangles, and only the parts of the drawable area that show them are drawn.
#include <cstdint>
#include <vector>

#include "platform/cli/desktop_command_line.h"
#include "present/picture_scaling.h"
#include "present/screen_changes.h"
#include "present/screen_snapshot.h"
#include "present/window_layout.h"

namespace z::present {

class ScaledFrame {
 public:
  explicit ScaledFrame(cli::ScaleMode mode);

  // Takes in `shown` where `changes` says it changed (and clears them) for a drawable area
  // of `drawable`; returns the parts of the area to draw again: all of it when everything
  // changed or the area's size or the screen's mode is new. `cursorLit`: the blinking text
  // cursor is in its visible phase.
  std::vector<Placement> update(const ScreenSnapshot& shown, bool cursorLit, ScreenChanges& changes,
                                Extent drawable);
  // Draws the part `area` of the drawable area into `out` (rows of `outPitch` pixels, the
  // first the area's top left).
  void draw(Placement area, std::uint32_t* out, int outPitch);
  // Where the picture sits in the drawable area of the last update.
  Placement picture() const { return scaling_.picture; }

 private:
  cli::ScaleMode mode_;
  std::vector<std::uint32_t> frame_;
  bool graphics_ = false;
  PictureScaling scaling_;
  Extent plannedFor_{0, 0};
  int plannedSourceWidth_ = 0;
  ScalingSpace space_;
};

}  // namespace z::present
