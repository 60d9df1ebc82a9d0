#pragma once
// The tone generator's wave: a square wave symmetric around zero, at moderate loudness, with
// short linear ramps where it starts and stops so that no click is heard. A tone lasts
// exactly its number of 32nds of a clock tick (2048 / 1193180 s each), ramps
// included. Driven by the audio device's callback; the caller serialises access.
#include <cstdint>
#include <span>

namespace z::present {

class ToneSynth {
 public:
  explicit ToneSynth(int sampleRate);

  // Replaces whatever sounds; frequency 0 is silence.
  void start(int frequency, int durationIn32ndTicks);
  // Silences at once (after the short ramp down).
  void stop();
  void render(std::span<std::int16_t> out);
  bool sounding() const { return remaining_ > 0; }

  // Samples in a number of 32nds of a clock tick, rounded to the nearest.
  static std::int64_t samplesFor(int durationIn32ndTicks, int sampleRate);

 private:
  float gainNow() const;

  int sampleRate_;
  std::int64_t rampSamples_;
  int frequency_ = 0;
  std::int64_t remaining_ = 0;  // samples of the tone still to play
  float attack_ = 0.0f;         // rising ramp, 0..1
  double phase_ = 0.0;          // 0..1 within a period
};

}  // namespace z::present
