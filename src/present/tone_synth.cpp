#include "present/tone_synth.h"

#include <algorithm>
#include <cmath>

#include "display/machine.h"

namespace z::present {
namespace {

constexpr int kRampMicroseconds = 1500;
constexpr float kAmplitude = 8192.0f;  // a quarter of full scale

}  // namespace

ToneSynth::ToneSynth(int sampleRate)
    : sampleRate_(sampleRate),
      rampSamples_(
          std::max<std::int64_t>(1, std::int64_t{sampleRate} * kRampMicroseconds / 1000000)) {}

std::int64_t ToneSynth::samplesFor(int durationIn32ndTicks, int sampleRate) {
  const std::int64_t counts = std::int64_t{durationIn32ndTicks} * kTimerCountsPer32ndTick;
  return (counts * sampleRate + kTimerHz / 2) / kTimerHz;
}

float ToneSynth::gainNow() const {
  const float fading = static_cast<float>(remaining_) / static_cast<float>(rampSamples_);
  return std::clamp(std::min(attack_, fading), 0.0f, 1.0f);
}

void ToneSynth::start(int frequency, int durationIn32ndTicks) {
  if (frequency <= 0 || durationIn32ndTicks <= 0) {
    stop();
    return;
  }
  const float gain = gainNow();
  // A tone that replaces a sounding one carries on from its level and phase (no jump); one
  // that starts from silence begins a fresh period.
  if (gain == 0.0f) phase_ = 0.0;
  attack_ = gain;
  frequency_ = frequency;
  remaining_ = samplesFor(durationIn32ndTicks, sampleRate_);
}

void ToneSynth::stop() {
  // Ramp down from the present level over at most one ramp's length.
  const float gain = gainNow();
  remaining_ = std::min(
      remaining_, static_cast<std::int64_t>(std::ceil(gain * static_cast<float>(rampSamples_))));
}

void ToneSynth::render(std::span<std::int16_t> out) {
  const float attackStep = 1.0f / static_cast<float>(rampSamples_);
  const double phaseStep = static_cast<double>(frequency_) / sampleRate_;
  for (std::int16_t& sample : out) {
    if (remaining_ <= 0) {
      sample = 0;
      continue;
    }
    attack_ = std::min(1.0f, attack_ + attackStep);
    const float level = gainNow() * kAmplitude;
    sample = static_cast<std::int16_t>(std::lround(phase_ < 0.5 ? level : -level));
    phase_ += phaseStep;
    phase_ -= std::floor(phase_);
    --remaining_;
  }
}

}  // namespace z::present
