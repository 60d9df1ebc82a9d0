#pragma once
// The animated GIF of a headless run: the run's picture at the start, after every
// gifEvery generation steps, and at the end, so that its last frame is the screen the PNG
// of the same run shows. Steps that end on the text screen add no frame.
#include <cstdint>
#include <ostream>
#include <string_view>
#include <system_error>

#include "platform/pictures/gif_file.h"
#include "z-render/render_options.h"
#include "z-render/run_picture.h"

namespace z::headless {

class RunGif {
 public:
  // The name "-" streams the GIF to out.
  RunGif(const RunOptions& options, const RunPicture& picture, std::ostream& out);

  // After `completed` steps (0 before the first).
  void stepsCompleted(std::int64_t completed);
  // Ends the GIF with the final screen and a comment naming the pattern on it. Empty, or why
  // it could not be written.
  std::error_code finish(const pictures::ColorPicture& finalScreen, std::string_view patternCode);

 private:
  const RunPicture& picture_;
  std::int64_t every_;
  int delay_;
  pictures::GifFile file_;
};

}  // namespace z::headless
