#pragma once
// An animated GIF written to a file beside its name and put in place only when it is
// complete, so that an interrupted or failed recording never leaves a broken GIF behind
// nor destroys a file of the same name.
#include <filesystem>
#include <memory>
#include <system_error>

#include "files/file_system.h"
#include "platform/pictures/gif_encoder.h"

namespace z::pictures {

class GifFile {
 public:
  // Frames are screens of width x height, enlarged by scale.
  GifFile(files::FileSystem& fileSystem, const std::filesystem::path& path, int width, int height,
          PixelScale scale);
  // Into an output that is already open (a stream); null with the reason it could not open.
  GifFile(std::unique_ptr<files::OutputFile> output, std::error_code openError, int width,
          int height, PixelScale scale);

  // See GifEncoder::addFrame.
  bool addFrame(const ColorPicture& screen, int delay) { return encoder_.addFrame(screen, delay); }
  // How a finished GIF takes its name: over any file of that name, or only while none has it
  // (file_exists otherwise, and that file stays as it is).
  enum class Placement { Replacing, OnlyAsNew };

  // Ends the GIF and puts it under its name. Empty on success; otherwise why it failed, and
  // nothing is left under the name or beside it.
  std::error_code finish(Placement placement = Placement::Replacing);

  std::int64_t frames() const { return encoder_.frames(); }
  const std::optional<ColorPicture>& shown() const { return encoder_.shown(); }

 private:
  std::error_code openError_;
  std::error_code writeError_;
  std::unique_ptr<files::OutputFile> output_;
  GifEncoder encoder_;
};

}  // namespace z::pictures
