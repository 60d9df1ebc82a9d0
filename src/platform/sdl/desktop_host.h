#pragma once
// What the window host and the terminal host share: the clock and the tone generator.
#include "display/host.h"
#include "platform/sdl/sdl_tone_output.h"
#include "platform/sdl/system_clock.h"

namespace z::sdl {

class DesktopHost : public Host {
 public:
  std::uint16_t clockTicks() override;
  TimeOfDay timeOfDay() override;
  void startTone(int frequency, int thirtySeconds) override;
  void stopSound() override;
  double monotonicSeconds() override;
  void sleepUntil(double monotonicSeconds) override;

 private:
  SdlToneOutput tones_;
  LocalClock localClock_;
  MonotonicClock monotonic_;
};

}  // namespace z::sdl
