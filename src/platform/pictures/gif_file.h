#pragma once
// An animated GIF written to a file beside its name and put in place only when it is
// complete, so that an interrupted or failed recording never leaves a broken GIF behind
// nor destroys a file of the same name.
#include <filesystem>
#include <memory>
#include <string>

#include "files/file_system.h"
#include "platform/pictures/gif_encoder.h"

namespace z::pictures {

class GifFile {
 public:
  GifFile(files::FileSystem& fileSystem, std::filesystem::path path, int width, int height,
          PixelScale scale);

  // See GifEncoder::addFrame.
  bool addFrame(const ColorPicture& screen, int delay) { return encoder_.addFrame(screen, delay); }
  // Ends the GIF and puts it under its name; false, with error() saying why, when any part
  // of it failed (nothing is then left under the name or beside it).
  bool finish();

  std::int64_t frames() const { return encoder_.frames(); }
  const std::optional<ColorPicture>& shown() const { return encoder_.shown(); }
  const std::filesystem::path& path() const { return path_; }
  std::string error() const;

 private:
  std::filesystem::path path_;
  std::error_code openError_;
  std::error_code writeError_;
  std::unique_ptr<files::OutputFile> output_;
  GifEncoder encoder_;
};

}  // namespace z::pictures
