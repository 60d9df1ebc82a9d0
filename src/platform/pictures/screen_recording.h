#pragma once
// An animated GIF of a screen as it is shown live: every changed graphics frame with the
// real time it stayed on show. Time on the text screen is left out (the frame before it ends
// where the text screen began), frames that follow each other faster than the shortest
// delay viewers keep are merged into one, and the file is complete whenever the recording
// is stopped.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <system_error>

#include "files/file_system.h"
#include "platform/pictures/gif_file.h"

namespace z::pictures {

// The names a recording may take: nameFor(1), nameFor(2) ..., all in one folder.
using RecordingNames = std::function<std::filesystem::path(int number)>;

class ScreenRecording {
 public:
  // The file is started at once, under the first of the names; openError says why it could
  // not be.
  ScreenRecording(files::FileSystem& fileSystem, RecordingNames names);

  // A frame shown at `seconds` on a monotonic clock: the graphics screen, or none while the
  // text screen shows. Frames equal to the one before only add to its time.
  void frameShown(double seconds, const std::optional<ColorPicture>& graphics);
  // The GIF holds as many frames as it may: stop the recording.
  bool full() const;
  // Ends the GIF at `seconds` and puts it in place under the first of its names that no
  // file has (other recordings may have taken some while it ran; their files stay), which
  // `path` then gives. Empty, or why it failed (nothing is left then); a recording that never
  // saw the graphics screen fails with "no message".
  std::error_code stop(double seconds);
  const std::filesystem::path& path() const { return path_; }
  std::error_code openError() const { return file_.openError(); }

  std::int64_t frames() const { return file_.frames(); }

 private:
  struct Pending {
    ColorPicture picture;
    std::int64_t start = 0;  // hundredths of a second
  };
  void flush(std::int64_t end);

  RecordingNames names_;
  std::filesystem::path path_;
  GifFile file_;
  std::optional<Pending> pending_;
  bool graphicsShown_ = false;
};

}  // namespace z::pictures
