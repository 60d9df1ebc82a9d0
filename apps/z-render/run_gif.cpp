/*
 * Picks screens out of a run and passes them to a GifFile, which writes to a named file or,
 * through StreamOutput, to the standard output. The run calls stepsCompleted as it goes on; finish
 * comes once, after the run.
 */
#include "z-render/run_gif.h"

#include <memory>

#include "files/file_system.h"
#include "files/safe_output.h"

namespace z::headless {
namespace {

// The standard output as a GIF's destination: written as it comes, nothing to put in place.
class StreamOutput final : public files::OutputFile {
 public:
  explicit StreamOutput(std::ostream& out) : out_(out) {}
  std::error_code write(std::span<const std::uint8_t> bytes) override {
    out_.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // A stream that has failed stays failed, so later writes report the error as well.
    return out_ ? std::error_code{} : std::make_error_code(std::errc::io_error);
  }
  std::error_code commit() override {
    // Buffered bytes may fail only when they are flushed, so the state is tested again afterwards.
    out_.flush();
    return out_ ? std::error_code{} : std::make_error_code(std::errc::io_error);
  }

 private:
  std::ostream& out_;
};

pictures::GifFile openGif(const RunOptions& options, std::ostream& out) {
  if (files::namesStandardOutput(*options.gifFile)) {
    return {
        std::make_unique<StreamOutput>(out), {}, kScreenWidth, kScreenHeight, options.pixelScale};
  }
  return {files::hostFileSystem(), *options.gifFile, kScreenWidth, kScreenHeight,
          options.pixelScale};
}

}  // namespace

RunGif::RunGif(const RunOptions& options, const Screen& screen, std::ostream& out)
    : screen_(screen),
      every_(options.gifEvery),
      delay_(options.gifDelay),
      file_(openGif(options, out)) {}

void RunGif::stepsCompleted(std::int64_t completed) {
  // 0 is a multiple of any interval, which gives the opening frame; with an interval of 10 the
  // next come after steps 10 and 20.
  if (completed % every_ != 0 || screen_.mode() != kGraphicsMode) return;
  file_.addFrame(pictures::screenPicture(screen_.videoBuffer(), screen_.pixelColors()), delay_);
}

std::error_code RunGif::finish(const pictures::ColorPicture& finalScreen) {
  // Skipped when the last frame already shows this screen, so the ending is not shown twice.
  if (file_.shown() != finalScreen) file_.addFrame(finalScreen, delay_);
  return file_.finish();
}

}  // namespace z::headless
