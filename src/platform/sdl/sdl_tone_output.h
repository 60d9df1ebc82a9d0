#pragma once
// The tone generator on the default audio device: 44100 samples a second, signed 16-bit,
// mono, in small buffers so a cue is heard at once. Without an audio device it says so in
// one line and stays silent, and the program carries on; muted, it never opens one.
#include <SDL.h>

#include "present/tone_output.h"
#include "present/tone_synth.h"

namespace z::sdl {

class SdlToneOutput final : public present::ToneOutput {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr int kBufferSamples = 512;

  explicit SdlToneOutput(bool muted);
  ~SdlToneOutput() override;
  SdlToneOutput(const SdlToneOutput&) = delete;
  SdlToneOutput& operator=(const SdlToneOutput&) = delete;
  SdlToneOutput(SdlToneOutput&&) = delete;
  SdlToneOutput& operator=(SdlToneOutput&&) = delete;

  void start(int frequency, int durationIn32ndTicks) override;
  void stop() override;

 private:
  // Zero when there is no usable device.
  SDL_AudioDeviceID openDevice();
  static void fill(void* self, Uint8* stream, int length);

  present::ToneSynth synth_{kSampleRate};
  SDL_AudioDeviceID device_ = 0;
};

}  // namespace z::sdl
