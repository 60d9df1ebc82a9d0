/*
 * Streams an encoded GIF into an output file: the encoder hands its bytes to a callback that
 * writes them, and finish() ends the encoding, picks the error to report and commits the output
 * only when there is none. Opening and write errors are kept as members until then, since addFrame
 * gives back no more than a bool.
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
            // Later bytes are refused after a failed write, so the first write error is the one
            // kept.
            if (!output_ || writeError_) return false;
            writeError_ = output_->write(bytes);
            return !writeError_;
          },
          width, height, scale) {}

std::error_code GifFile::finish(Placement placement) {
  const bool encoded = encoder_.finish();
  std::error_code error = openError_ ? openError_ : writeError_;
  // With no stored error, a failed encoding at the frame limit counts as too large, any other as
  // an I/O error.
  if (!error && !encoded) {
    error = std::make_error_code(encoder_.frames() == kMaxGifFrames ? std::errc::file_too_large
                                                                    : std::errc::io_error);
  }
  if (!error && output_) {
    error = placement == Placement::OnlyAsNew ? output_->commitAsNew() : output_->commit();
  }
  output_.reset();  // without a commit the temporary goes
  return error;
}

}  // namespace z::pictures
