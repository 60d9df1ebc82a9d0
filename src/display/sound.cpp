// Tones and tunes through the one-sound queue: each sound waits for the previous one to end,
// then starts and plays on while the program goes on.
#include "display/sound.h"

#include <algorithm>
#include <cmath>

#include "display/error_locations.h"
#include "display/machine.h"
#include "display/music.h"

namespace z {

namespace {

constexpr int kLowestFrequency = 37;
constexpr int kHighestFrequency = 32767;
constexpr float kDurationLimit = 65536.0f;  // clock ticks
constexpr double kLongestSound = 65535.0;   // 32nds of a clock tick
constexpr double kSecondsPer32ndTick =
    static_cast<double>(kTimerCountsPer32ndTick) / static_cast<double>(kTimerHz);

}  // namespace

void Sound::playTone(int frequency, float duration) {
  // A negative duration is refused like one that is too long; zero stops the sound.
  if (frequency < kLowestFrequency || frequency > kHighestFrequency ||
      !(duration >= 0.0f && duration < kDurationLimit)) {
    errors_.raise(kIllegalFunctionCall, kLocationPlayTone);
    return;
  }
  if (listener_ != nullptr) listener_->onTone(frequency, duration);
  const double durationIn32ndTicks = std::floor(static_cast<double>(duration) * 32.0 + 0.5);
  if (durationIn32ndTicks == 0.0) {
    host_.stopSound();
    busyUntil_ = host_.monotonicSeconds();
    return;
  }
  queueSound(frequency, static_cast<int>(std::min(durationIn32ndTicks, kLongestSound)));
}

void Sound::playTune(std::string_view music) {
  const auto sounds = parseMusic(music);
  if (!sounds) {
    errors_.raise(kIllegalFunctionCall, kLocationPlayTune);
    return;
  }
  if (listener_ != nullptr) listener_->onTune(music);
  // Foreground: returns once the last sound has started.
  for (const TuneSound& sound : *sounds) queueSound(sound.frequency, sound.durationIn32ndTicks);
}

void Sound::queueSound(int frequency, int durationIn32ndTicks) {
  if (host_.monotonicSeconds() < busyUntil_) host_.sleepUntil(busyUntil_);
  const double start = std::max(host_.monotonicSeconds(), busyUntil_);
  host_.startTone(frequency, durationIn32ndTicks);
  busyUntil_ = start + durationIn32ndTicks * kSecondsPer32ndTick;
}

}  // namespace z
