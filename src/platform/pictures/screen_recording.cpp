#include "platform/pictures/screen_recording.h"

#include <cmath>
#include <utility>

namespace z::pictures {
namespace {

// Times are kept in whole hundredths from the clock's origin, so rounding never drifts.
std::int64_t hundredths(double seconds) { return std::llround(seconds * 100.0); }

}  // namespace

ScreenRecording::ScreenRecording(files::FileSystem& fileSystem, RecordingNames names)
    : names_(std::move(names)),
      path_(names_(1)),
      file_(fileSystem, path_, kScreenWidth, kScreenHeight, {}) {}

void ScreenRecording::frameShown(double seconds, const std::optional<ColorPicture>& graphics) {
  const std::int64_t now = hundredths(seconds);
  if (!graphics) {
    if (pending_) flush(now);
    return;
  }
  if (pending_ && pending_->picture == *graphics) return;
  if (pending_ && now - pending_->start < kMinGifDelay) {
    pending_->picture = *graphics;  // too soon for a frame of its own: the later one shows
    return;
  }
  if (pending_) flush(now);
  if (!full()) pending_ = Pending{*graphics, now};
  graphicsShown_ = true;
}

bool ScreenRecording::full() const { return file_.frames() >= kMaxGifFrames; }

void ScreenRecording::flush(std::int64_t end) {
  std::int64_t shown = end - pending_->start;
  // A picture that stays longer than one frame may last goes on in unchanged frames.
  while (shown > kMaxGifDelay && !full()) {
    file_.addFrame(pending_->picture, kMaxGifDelay);
    shown -= kMaxGifDelay;
  }
  if (!full()) file_.addFrame(pending_->picture, static_cast<int>(shown));
  pending_.reset();
}

std::error_code ScreenRecording::stop(double seconds) {
  if (pending_) flush(hundredths(seconds));
  if (!graphicsShown_) {
    file_.discard();
    return std::make_error_code(std::errc::no_message);
  }
  // A recording replaces nothing, not even a file that took its name while it ran.
  return file_.finishAsNew(names_, path_);
}

}  // namespace z::pictures
