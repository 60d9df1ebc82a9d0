#include "platform/sdl/sdl_tone_output.h"

#include <cstdint>
#include <iostream>
#include <span>

#include "platform/sdl/quiet_standard_error.h"

namespace z::sdl {
namespace {

// The ramp and one device buffer.
constexpr Uint32 kFadeOutMilliseconds = 20;

}  // namespace

SdlToneOutput::SdlToneOutput(bool muted) {
  if (muted) return;
  {
    const QuietStandardError quiet;
    device_ = openDevice();
  }
  if (device_ == 0) {
    std::cerr << "z: no sound device, running silent\n";
    return;
  }
  SDL_PauseAudioDevice(device_, 0);
}

SDL_AudioDeviceID SdlToneOutput::openDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = kBufferSamples;
  wanted.callback = &SdlToneOutput::fill;
  wanted.userdata = this;
  // No changes allowed: SDL converts to whatever the device needs, so the wave is always
  // made at the rate the synthesiser counts its samples in.
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device == 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return device;
}

SdlToneOutput::~SdlToneOutput() {
  if (device_ == 0) return;
  // Let a sounding tone ramp down rather than break off with a click.
  SDL_LockAudioDevice(device_);
  const bool sounding = synth_.sounding();
  synth_.stop();
  SDL_UnlockAudioDevice(device_);
  if (sounding) SDL_Delay(kFadeOutMilliseconds);
  const QuietStandardError quiet;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlToneOutput::start(int frequency, int durationIn32ndTicks) {
  if (device_ == 0) return;
  SDL_LockAudioDevice(device_);
  synth_.start(frequency, durationIn32ndTicks);
  SDL_UnlockAudioDevice(device_);
}

void SdlToneOutput::stop() {
  if (device_ == 0) return;
  SDL_LockAudioDevice(device_);
  synth_.stop();
  SDL_UnlockAudioDevice(device_);
}

void SdlToneOutput::fill(void* self, Uint8* stream, int length) {
  auto* output = static_cast<SdlToneOutput*>(self);
  // The device was opened for 16-bit samples, so the stream is suitably aligned for them.
  std::span<std::int16_t> samples(reinterpret_cast<std::int16_t*>(stream),
                                  static_cast<std::size_t>(length) / sizeof(std::int16_t));
  output->synth_.render(samples);
}

}  // namespace z::sdl
