#include "platform/pictures/gif_file.h"

#include <utility>

namespace z::pictures {

GifFile::GifFile(files::FileSystem& fileSystem, std::filesystem::path path, int width, int height,
                 PixelScale scale)
    : path_(std::move(path)),
      output_(fileSystem.createReplacing(path_, openError_)),
      encoder_(
          [this](std::span<const std::uint8_t> bytes) {
            if (!output_ || writeError_) return false;
            writeError_ = output_->write(bytes);
            return !writeError_;
          },
          width, height, scale) {}

bool GifFile::finish() {
  const bool encoded = encoder_.finish();
  if (!encoded || !output_) {
    output_.reset();  // the temporary goes
    return false;
  }
  writeError_ = output_->commit();
  output_.reset();
  return !writeError_;
}

std::string GifFile::error() const {
  if (openError_) return openError_.message();
  if (writeError_) return writeError_.message();
  return encoder_.error();
}

}  // namespace z::pictures
