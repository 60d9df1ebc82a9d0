#pragma once
// An animated GIF written to a file beside its name and put in place only when it is
// complete, so that an interrupted or failed recording never leaves a broken GIF behind
// nor destroys a file of the same name.
#include <filesystem>
#include <functional>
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

  // Ends the GIF and puts it under its name, over any file of that name. Empty on success;
  // otherwise why it failed, and nothing is left under the name or beside it.
  std::error_code finish();
  // As finish, but the GIF takes the first of the names nameFor(1), nameFor(2) ... (in the
  // folder of its own name) that no file has, and `placed` says which; the files that have
  // them stay as they are.
  std::error_code finishAsNew(const std::function<std::filesystem::path(int number)>& nameFor,
                              std::filesystem::path& placed);
  // Ends the GIF with nothing put in place.
  void discard() { output_.reset(); }
  // Why the file could not be started; empty when it was.
  std::error_code openError() const { return openError_; }

  std::int64_t frames() const { return encoder_.frames(); }
  const std::optional<ColorPicture>& shown() const { return encoder_.shown(); }

 private:
  // The names finishAsNew tries before it gives up.
  static constexpr int kNewNames = 10000;
  // Ends the encoding: empty, or why the GIF cannot be put in place.
  std::error_code endEncoding();

  std::error_code openError_;
  std::error_code writeError_;
  std::unique_ptr<files::OutputFile> output_;
  GifEncoder encoder_;
};

}  // namespace z::pictures
