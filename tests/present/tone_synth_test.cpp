/*
 * Renders tones into sample buffers and measures them: how long they sound, their pitch, their
 * level and their ramps. Each test starts or stops a tone and then calls render, which carries on
 * from where the previous call ended. The durations given to start are 32nds of a clock tick, and
 * samplesFor gives the matching number of samples.
 */
#include "present/tone_synth.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace z::present {
namespace {

constexpr int kRate = 44100;

std::vector<std::int16_t> render(ToneSynth& synth, std::size_t samples) {
  // The filler is not zero, so a sample that the synth failed to write cannot pass for silence.
  std::vector<std::int16_t> out(samples, 1234);
  synth.render(out);
  return out;
}

// Gives the position just after the last sample that is not zero, so zeros within a tone do not
// shorten it. All zeros give 0.
std::size_t soundingSamples(const std::vector<std::int16_t>& samples) {
  std::size_t last = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (samples[i] != 0) last = i + 1;
  }
  return last;
}

int signChanges(const std::vector<std::int16_t>& samples) {
  int changes = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    if ((samples[i - 1] > 0) != (samples[i] > 0) && samples[i - 1] != 0 && samples[i] != 0) {
      ++changes;
    }
  }
  return changes;
}

TEST(ToneSynthTest, DurationsAre32ndsOfAClockTick) {
  // n 32nds of a clock tick last n * 2048 / 1193180 s, rounded to the nearest sample.
  const struct {
    // 64 gives 64 * 2048 / 1193180 * 44100 = 4844.4, so 4844, while 1 gives 75.7 and is rounded up
    // to 76. For 65535 the product with the rate is about 5.9e12, too large for 32 bits.
    int durationIn32ndTicks, rate;
    std::int64_t samples;
  } cases[] = {{64, 44100, 4844}, {126, 44100, 9537}, {18, 44100, 1362},
               {32, 48000, 2636}, {1, 44100, 76},     {65535, 44100, 4960619}};
  for (const auto& c : cases) {
    EXPECT_EQ(ToneSynth::samplesFor(c.durationIn32ndTicks, c.rate), c.samples)
        << c.durationIn32ndTicks;
  }
}

TEST(ToneSynthTest, ToneSoundsForExactlyItsDurationAtItsFrequency) {
  for (const int frequency : {440, 880, 523, 699, 1000}) {
    ToneSynth synth(kRate);
    synth.start(frequency, 64);  // two clock ticks
    const std::vector<std::int16_t> out = render(synth, 8000);
    EXPECT_EQ(soundingSamples(out), 4844u) << frequency;
    const std::vector<std::int16_t> tone(out.begin(), out.begin() + 4844);
    // Two sign changes per period.
    const double seconds = 4844.0 / kRate;
    // One sign change more or less in 4844 samples moves the result by about 4.6 Hz, so the fixed
    // 10 Hz leaves room for two.
    EXPECT_NEAR(signChanges(tone) / (2.0 * seconds), frequency, frequency * 0.02 + 10);
    EXPECT_FALSE(synth.sounding());
  }
}

TEST(ToneSynthTest, WaveIsSymmetricModerateAndRampedAtBothEnds) {
  ToneSynth synth(kRate);
  synth.start(440, 64);
  const std::vector<std::int16_t> out = render(synth, 4844);
  long long sum = 0;
  int peak = 0;
  for (const std::int16_t s : out) {
    sum += s;
    peak = std::max(peak, std::abs(int{s}));
  }
  EXPECT_LT(std::llabs(sum) / static_cast<long long>(out.size()), 200);  // no DC offset
  EXPECT_GT(peak, 4000);
  EXPECT_LT(peak, 16384);
  // The first and last samples are quiet and the level grows and falls step by step.
  EXPECT_LT(std::abs(int{out.front()}), peak / 10);
  EXPECT_LT(std::abs(int{out.back()}), peak / 10);
  // Half a period at 440 Hz is about 50 samples, so these 60 can include a change of sign.
  // Absolute values keep it from looking like a fall in level, and the 1 allows for rounding.
  for (std::size_t i = 1; i < 60; ++i) {
    EXPECT_LE(std::abs(int{out[i - 1]}), std::abs(int{out[i]}) + 1) << i;
  }
}

TEST(ToneSynthTest, StopAndZeroFrequencyFadeOutWithinTwoMilliseconds) {
  // 88 samples, as the division drops the fraction.
  const int fadeLimit = kRate * 2 / 1000;
  for (const bool useStop : {true, false}) {
    ToneSynth synth(kRate);
    synth.start(440, 1000);
    // The tone lasts over 75000 samples, so it is still sounding when it is cut short.
    render(synth, 1000);
    if (useStop) {
      synth.stop();
    } else {
      synth.start(0, 1000);  // silence for that long
    }
    const std::vector<std::int16_t> out = render(synth, 1000);
    EXPECT_GT(soundingSamples(out), 0u);  // a ramp, not a cut
    EXPECT_LE(soundingSamples(out), static_cast<std::size_t>(fadeLimit));
  }
}

TEST(ToneSynthTest, SilenceGivesZeroSamples) {
  ToneSynth synth(kRate);
  EXPECT_EQ(soundingSamples(render(synth, 512)), 0u);
  synth.start(0, 64);
  EXPECT_EQ(soundingSamples(render(synth, 512)), 0u);
}

TEST(ToneSynthTest, ReplacingASoundingToneKeepsItsLevel) {
  ToneSynth synth(kRate);
  synth.start(440, 1000);
  render(synth, 2000);
  synth.start(880, 64);
  const std::vector<std::int16_t> out = render(synth, 8000);
  // A tone begun from silence starts below a tenth of its peak.
  EXPECT_GT(std::abs(int{out.front()}), 4000);  // no new ramp from silence
  EXPECT_EQ(soundingSamples(out), 4844u);       // the new tone's own duration
}

}  // namespace
}  // namespace z::present
