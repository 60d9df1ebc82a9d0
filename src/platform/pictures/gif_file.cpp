/*
 * Connects a GifEncoder to an output file and commits that file only when the encoding ended
 * without error. Encoded bytes pass through the encoder's sink into output_, and the first write
 * error stays in writeError_. Both finishing methods run endEncoding, then commit, then release
 * output_.
 */
#include "platform/pictures/gif_file.h"

#include <utility>

namespace z::pictures {
namespace {

std::unique_ptr<files::OutputFile> createReplacing(files::FileSystem& fileSystem,
                                                   const std::filesystem::path& path,
                                                   std::error_code& error) {
  return fileSystem.createReplacing(path, error);
}

}  // namespace

GifFile::GifFile(files::FileSystem& fileSystem, const std::filesystem::path& path, int width,
                 int height, PixelScale scale)
    : GifFile(nullptr, {}, width, height, scale) {
  output_ = createReplacing(fileSystem, path, openError_);
}

GifFile::GifFile(std::unique_ptr<files::OutputFile> output, std::error_code openError, int width,
                 int height, PixelScale scale)
    : openError_(openError),
      output_(std::move(output)),
      encoder_(
          [this](std::span<const std::uint8_t> bytes) {
            // Captures this, so the object must not move. Refusing after an error keeps the first
            // cause and makes the encoder fail too.
            if (!output_ || writeError_) return false;
            writeError_ = output_->write(bytes);
            return !writeError_;
          },
          width, height, scale) {}

std::error_code GifFile::finish() {
  // Must precede the commit, because closing the GIF still writes its last bytes to output_.
  std::error_code error = endEncoding();
  if (!error && output_) error = output_->commit();
  output_.reset();  // without a commit the temporary goes
  return error;
}

std::error_code GifFile::finishAsNew(
    const std::function<std::filesystem::path(int number)>& nameFor,
    std::filesystem::path& placed) {
  std::error_code error = endEncoding();
  if (!error && output_) {
    for (int number = 1; number <= kNewNames; ++number) {
      placed = nameFor(number);
      error = output_->commitAsNew(placed);
      // Only a taken name leads to the next number. If all are taken, file_exists is returned and
      // placed holds the last name tried.
      if (error != std::errc::file_exists) break;
    }
  }
  output_.reset();  // without a commit the temporary goes
  return error;
}

std::error_code GifFile::endEncoding() {
  const bool encoded = encoder_.finish();
  // These come first because they hold the real cause; the encoder knows only that its sink
  // refused.
  if (openError_ || writeError_) return openError_ ? openError_ : writeError_;
  if (encoded) return {};
  return std::make_error_code(encoder_.frames() == kMaxGifFrames ? std::errc::file_too_large
                                                                 : std::errc::io_error);
}

}  // namespace z::pictures
