/*
 * Records a headless run as an animated GIF. Opening picks the destination, step reports add
 * frames at a fixed interval while the graphics screen shows, and finishing adds the last screen
 * and a comment before closing the file. Frames are read through a reference to the run's picture,
 * which must outlive the recorder.
 */
#include "z-render/run_gif.h"

#include <memory>

#include "files/file_system.h"
#include "files/safe_output.h"
#include "platform/pictures/pattern_code_note.h"

namespace z::headless {
namespace {

// The standard output as a GIF's destination: written as it comes, nothing to put in place.
class StreamOutput final : public files::OutputFile {
 public:
  explicit StreamOutput(std::ostream& out) : out_(out) {}
  std::error_code write(std::span<const std::uint8_t> bytes) override {
    out_.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // The stream's state decides the result, so a stream that had already failed reports an error
    // here too.
    return out_ ? std::error_code{} : std::make_error_code(std::errc::io_error);
  }
  std::error_code commit() override {
    out_.flush();
    return out_ ? std::error_code{} : std::make_error_code(std::errc::io_error);
  }

 private:
  std::ostream& out_;
};

pictures::GifFile openGif(const RunOptions& options, const RunPicture& picture, std::ostream& out) {
  if (files::namesStandardOutput(*options.gifFile)) {
    return {std::make_unique<StreamOutput>(out),
            {},
            picture.width(),
            picture.height(),
            picture.scale()};
  }
  return {files::hostFileSystem(), *options.gifFile, picture.width(), picture.height(),
          picture.scale()};
}

}  // namespace

RunGif::RunGif(const RunOptions& options, const RunPicture& picture, std::ostream& out)
    : picture_(picture),
      every_(options.gifEvery),
      delay_(options.gifDelay),
      file_(openGif(options, picture, out)) {}

void RunGif::stepsCompleted(std::int64_t completed) {
  // With an interval of 10, steps 0, 10 and 20 can give frames and 15 gives none; the interval
  // must not be zero.
  if (completed % every_ != 0 || !picture_.showsGraphics()) return;
  file_.addFrame(picture_.picture(), delay_);
}

std::error_code RunGif::finish(const pictures::ColorPicture& finalScreen,
                               std::string_view patternCode) {
  // Adds nothing when the file already shows this picture, so a run that ends right on a frame
  // doesn't repeat it.
  if (file_.shown() != finalScreen) file_.addFrame(finalScreen, delay_);
  file_.addComment(pictures::patternCodeComment(patternCode));
  return file_.finish();
}

}  // namespace z::headless
