#pragma once
// Tones and the error tune. One sound at a time: a new one waits for the previous one to
// finish, then starts and returns while it plays.
#include <string_view>

#include "display/error_sink.h"
#include "display/host.h"

namespace z {

// Hears every sound request as the program makes it (the headless runner's sound log).
class SoundListener {
 public:
  virtual ~SoundListener() = default;
  virtual void onTone(int frequency, float ticks) = 0;
  virtual void onTune(std::string_view music) = 0;
};

class Sound {
 public:
  Sound(Host& host, ErrorSink& errors) : host_(host), errors_(errors) {}
  // frequency 37..32767 Hz, duration in clock ticks (0 < duration < 65536); error 5 otherwise.
  void playTone(int frequency, float duration);
  // Plays a music string ("mfo3f8f8c8" is the one the program uses).
  void playTune(std::string_view music);
  void setListener(SoundListener* listener) { listener_ = listener; }

 private:
  // Waits for the sound in progress, then starts one lasting the given number of 32nds of a
  // clock tick (frequency 0 = silence).
  void queueSound(int frequency, int durationIn32ndTicks);

  Host& host_;
  ErrorSink& errors_;
  SoundListener* listener_ = nullptr;
  double busyUntil_ = 0.0;
};

}  // namespace z
