/*
 * Builds the color picture of the screen in one of two ways, picked by whether a fine grid exists.
 * Without one the screen's own pixels are used; with one the grid's pixel values are turned into
 * colors and laid over a background-filled picture. The screen's colors are looked up at each
 * call, so a color change shows in pictures made after it.
 */
#include "z-render/run_picture.h"

#include <algorithm>

namespace z::headless {

// The fine look already has its output size, so it takes the default pixel scale and ignores the
// one in the options.
RunPicture::RunPicture(const RunOptions& options, const Screen& screen)
    : screen_(screen),
      scale_(options.look == Look::Fine ? pictures::PixelScale{} : options.pixelScale) {
  if (options.look == Look::Fine) fine_.emplace(options.size);
}

int RunPicture::width() const { return fine_ ? fine_->geometry().output().width : kScreenWidth; }

int RunPicture::height() const { return fine_ ? fine_->geometry().output().height : kScreenHeight; }

pictures::ColorPicture RunPicture::picture() const {
  const std::array<int, 4> colors = screen_.pixelColors();
  if (!fine_) {
    return pictures::screenPicture(
        showsGraphics() ? screen_.videoBuffer() : pictures::VideoBuffer{}, colors);
  }
  const fine::FineGeometry& geometry = fine_->geometry();
  const auto background = static_cast<std::uint8_t>(colors[0]);
  pictures::ColorPicture picture{width(), height(), {}};
  picture.colors.assign(static_cast<std::size_t>(width()) * static_cast<std::size_t>(height()),
                        background);
  if (!showsGraphics()) return picture;
  const fine::Extent grid = geometry.grid();
  const std::span<const std::uint8_t> pixels = fine_->pixels();
  for (int y = 0; y < grid.height; ++y) {
    const auto from = pixels.begin() + static_cast<std::ptrdiff_t>(y) * grid.width;
    // Grid rows are shifted by the margins: with width 1600, top 0 and left 0, row 2 starts at
    // index 3200.
    const auto to = picture.colors.begin() +
                    static_cast<std::ptrdiff_t>(geometry.top() + y) * width() + geometry.left();
    std::transform(from, from + grid.width, to, [&colors](std::uint8_t value) {
      return static_cast<std::uint8_t>(colors[value]);
    });
  }
  return picture;
}

}  // namespace z::headless
