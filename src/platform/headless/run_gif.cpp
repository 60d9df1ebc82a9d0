/*
 * Samples the graphics screen into a GIF at a fixed step interval and closes it with the final
 * screen.
 */
#include "platform/headless/run_gif.h"

#include "files/file_system.h"

namespace z::headless {

RunGif::RunGif(const RunOptions& options, const Screen& screen)
    : screen_(screen),
      every_(options.gifEvery),
      delay_(options.gifDelay),
      file_(files::hostFileSystem(), *options.gifFile, kScreenWidth, kScreenHeight,
            options.pixelScale) {}

void RunGif::stepsCompleted(std::int64_t completed) {
  // With every_ at 10, steps 10, 20 and 30 give frames; every_ must not be 0.
  if (completed % every_ != 0 || screen_.mode() != kGraphicsMode) return;
  file_.addFrame(pictures::screenPicture(screen_.videoBuffer(), screen_.pixelColors()), delay_);
}

bool RunGif::finish(const pictures::ColorPicture& finalScreen) {
  // A final screen already shown adds no duplicate frame.
  if (file_.shown() != finalScreen) file_.addFrame(finalScreen, delay_);
  return file_.finish();
}

}  // namespace z::headless
