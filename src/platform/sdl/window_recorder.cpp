/*
 * Runs at most one GIF recording at a time; whether the optional holds one is the whole state.
 * toggle opens it and hands over the screen on show, frameShown adds later screens, and both go
 * through stop when the recording is to end. An empty result means there is nothing to tell the
 * user, while an Outcome reports a recording that ended or could not start.
 */
#include "platform/sdl/window_recorder.h"

#include <ctime>
#include <string>
#include <system_error>
#include <utility>

#include "files/file_system.h"
#include "files/safe_output.h"
#include "platform/sdl/screenshot.h"

namespace z::sdl {
namespace {

std::optional<pictures::ColorPicture> graphicsOf(const present::ScreenSnapshot& shown) {
  if (shown.mode != kGraphicsMode) return std::nullopt;
  return pictures::screenPicture(shown.videoBuffer, shown.pixelColors);
}

}  // namespace

pictures::RecordingNames newRecordingNames(const std::filesystem::path& whereGiven) {
  std::error_code error;
  // Absolute, so that the name the user is told leads there from anywhere.
  std::filesystem::path folder = std::filesystem::absolute(whereGiven, error).lexically_normal();
  // A failure here is not reported; toggle asks the new recording for its open error instead.
  std::filesystem::create_directories(folder, error);
  // The time is read once, so every number tried carries the same second. The returned function
  // owns its folder and time and may outlive this call.
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return [folder = std::move(folder), local](int number) {
    return folder / screenshotName(local, number, ".gif");
  };
}

WindowRecorder::WindowRecorder(std::function<pictures::RecordingNames()> newNames)
    : newNames_(std::move(newNames)) {}

std::optional<WindowRecorder::Outcome> WindowRecorder::toggle(
    double now, const present::ScreenSnapshot& shown) {
  if (recording_) return stop(now);
  recording_.emplace(files::hostFileSystem(), newNames_());
  if (const std::error_code error = recording_->openError()) {
    // Copied first, because reset destroys the recording that knows the path.
    const std::filesystem::path path = recording_->path();
    recording_.reset();
    return Outcome{false, "no recording: " + files::writeFailure(path, error)};
  }
  recording_->frameShown(now, graphicsOf(shown));
  return std::nullopt;
}

std::optional<WindowRecorder::Outcome> WindowRecorder::frameShown(
    double now, const present::ScreenSnapshot& shown) {
  if (!recording_) return std::nullopt;
  // Outside graphics mode the recording gets no picture but still learns the time.
  recording_->frameShown(now, graphicsOf(shown));
  if (recording_->full()) return stop(now);
  return std::nullopt;
}

std::optional<WindowRecorder::Outcome> WindowRecorder::stop(double now) {
  if (!recording_) return std::nullopt;
  const std::error_code error = recording_->stop(now);
  const std::filesystem::path path = recording_->path();
  recording_.reset();
  // no_message is an error code too, so it must be tested before the general case or it would be
  // told as a write failure.
  if (error == std::errc::no_message) {
    return Outcome{false, "nothing recorded: the graphics screen never showed"};
  }
  if (error) return Outcome{false, files::writeFailure(path, error)};
  return Outcome{true, "recording saved to " + path.string()};
}

}  // namespace z::sdl
