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

// The names of a recording started now in `folder`: z-YYYYMMDD-HHMMSS-N.gif, N counting from
// 1 within the second. The folder and those above it are made when missing.
pictures::RecordingNames newRecordingNames(const std::filesystem::path& folder);

class WindowRecorder {
 public:
  // newNames gives the names a recording started now may take.
  explicit WindowRecorder(std::function<pictures::RecordingNames()> newNames);

  // What the user is told when a recording ends.
  struct Outcome {
    bool saved = false;
    std::string message;  // "recording saved to PATH", or why nothing was saved
  };

  bool recording() const { return recording_.has_value(); }
  // Starts a recording with the screen on show now, or ends the one running. A recording
  // that cannot be started (its folder cannot be written) is refused at once, with why.
  std::optional<Outcome> toggle(double now, const present::ScreenSnapshot& shown);
  // A new screen on show; ends the recording when it cannot hold another frame.
  std::optional<Outcome> frameShown(double now, const present::ScreenSnapshot& shown);
  // Ends a running recording (z is ending); nothing when none runs.
  std::optional<Outcome> stop(double now);

 private:
  std::function<pictures::RecordingNames()> newNames_;
  std::optional<pictures::ScreenRecording> recording_;
};

}  // namespace z::sdl
