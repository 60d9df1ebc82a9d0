#pragma once
// Ctrl+F6 in the window: an animated GIF of the graphics screen at its own 320 x 200, each
// changed frame as the window showed it and for as long. The GIF is complete whenever the
// recording stops: by the key again, at the most frames a GIF may hold, or when z ends.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/pictures/screen_recording.h"
#include "present/screen_snapshot.h"

namespace z::sdl {

// A name of its time in `folder` that no file has: z-YYYYMMDD-HHMMSS-N.gif, N counting from
// 1 within the second. The folder and those above it are made when missing.
std::filesystem::path newRecordingPath(const std::filesystem::path& folder);

class WindowRecorder {
 public:
  // newPath names the file of a new recording, under a name that no file has yet.
  explicit WindowRecorder(std::function<std::filesystem::path()> newPath);

  // What the user is told when a recording ends.
  struct Outcome {
    bool saved = false;
    std::string message;  // "recording saved to PATH", or why nothing was saved
  };

  bool recording() const { return recording_.has_value(); }
  // Starts a recording with the screen on show now, or ends the one running.
  std::optional<Outcome> toggle(double now, const present::ScreenSnapshot& shown);
  // A new screen on show; ends the recording when it cannot hold another frame.
  std::optional<Outcome> frameShown(double now, const present::ScreenSnapshot& shown);
  // Ends a running recording (z is ending); nothing when none runs.
  std::optional<Outcome> stop(double now);

 private:
  std::function<std::filesystem::path()> newPath_;
  std::filesystem::path path_;
  std::optional<pictures::ScreenRecording> recording_;
};

}  // namespace z::sdl
