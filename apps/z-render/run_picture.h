#pragma once
// The picture that a run's PNG and GIF frames show: the graphics screen's own pixels, or in
// the fine look the fine grid that follows the screen's drawing, at the output size with the
// background around the 4:3 picture. In text mode the picture went with the switch: every
// pixel shows pixel value 0.
#include <optional>

#include "display/screen.h"
#include "fine/fine_grid.h"
#include "platform/pictures/color_picture.h"
#include "z-render/render_options.h"

namespace z::headless {

class RunPicture {
 public:
  RunPicture(const RunOptions& options, const Screen& screen);

  // What the fine look draws on; nullptr in the exact look.
  fine::FineGrid* fineGrid() { return fine_ ? &*fine_ : nullptr; }

  bool showsGraphics() const { return screen_.mode() == kGraphicsMode; }
  // The picture before its enlargement by scale().
  pictures::ColorPicture picture() const;
  int width() const;
  int height() const;
  pictures::PixelScale scale() const { return scale_; }

 private:
  const Screen& screen_;
  std::optional<fine::FineGrid> fine_;
  pictures::PixelScale scale_;
};

}  // namespace z::headless
