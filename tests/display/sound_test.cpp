/*
 * Plays tones and tunes through a Sound connected to a test host, and checks what was sounded,
 * when, and how far the host's clock moved. No real time passes: the tests set the clock by hand,
 * and Sound moves it forward when it has to wait for an earlier sound to end. Durations are
 * requested in ticks but reach the host in 32nds of a tick. Accepted requests also reach a
 * listener, while refused ones reach just the error sink.
 */
#include "display/sound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "support/recording_error_sink.h"
#include "support/test_host.h"

namespace z::test {
namespace {

// Length in seconds of one duration unit as the host receives it, about 1.716 ms; a tone of 2
// ticks is 64 units, or about 0.110 s.
constexpr double kSecondsPer32ndTick = 2048.0 / 1193180.0;

class RecordingListener : public SoundListener {
 public:
  std::vector<std::pair<int, float>> tones;
  std::vector<std::string> tunes;
  void onTone(int frequency, float ticks) override { tones.emplace_back(frequency, ticks); }
  // A string_view does not own its characters, so the tune is copied into a string that outlives
  // the call.
  void onTune(std::string_view music) override { tunes.emplace_back(music); }
};

class SoundQueue : public ::testing::Test {
 protected:
  // The constructor body runs after all members are built, so the listener declared below already
  // exists when its address is handed over.
  SoundQueue() { sound.setListener(&listener); }
  TestHost host;
  RecordingErrorSink errors;
  RecordingListener listener;
  Sound sound{host, errors};
};

TEST_F(SoundQueue, ToneStartsAtOnceAndReturnsWhileItPlays) {
  host.now = 10.0;
  sound.playTone(440, 2.0f);
  ASSERT_EQ(host.sounds.size(), 1u);
  EXPECT_EQ(host.sounds[0].frequency, 440);
  EXPECT_EQ(host.sounds[0].durationIn32ndTicks, 64);
  EXPECT_EQ(host.sounds[0].at, 10.0);
  EXPECT_EQ(host.now, 10.0);
  EXPECT_EQ(listener.tones, (std::vector<std::pair<int, float>>{{440, 2.0f}}));
}

TEST_F(SoundQueue, SecondToneWaitsForTheFirstToFinish) {
  sound.playTone(880, 2.0f);
  // The first tone lasts until about 0.110 s, so at 0.05 s it is still playing and the second has
  // to wait.
  host.now = 0.05;  // the program went on drawing for a while
  sound.playTone(440, 1.0f);
  ASSERT_EQ(host.sounds.size(), 2u);
  EXPECT_NEAR(host.sounds[1].at, 64 * kSecondsPer32ndTick, 1e-12);
  EXPECT_EQ(host.sounds[1].durationIn32ndTicks, 32);
  EXPECT_NEAR(host.now, 64 * kSecondsPer32ndTick, 1e-12);  // returned as soon as it started
}

TEST_F(SoundQueue, ToneAfterTheLastOneEndedDoesNotWait) {
  sound.playTone(880, 2.0f);
  host.now = 1.0;
  sound.playTone(440, 2.0f);
  // The first tone ended near 0.110 s, long before the clock reached 1.0.
  EXPECT_EQ(host.sounds[1].at, 1.0);
  EXPECT_EQ(host.now, 1.0);
}

TEST_F(SoundQueue, DurationRoundsTo32ndTicksHalfUpAndAtMost65535) {
  // Ticks are multiplied by 32 and rounded: 0.046875 gives 1.5 and so 2, 10.2 gives 326.4 and so
  // 326. 2047.984375 gives 65535.5, which would round to 65536 and is held at 65535.
  const std::pair<float, int> cases[] = {
      {2.0f, 64},        {1.0f, 32},   {0.015625f, 1},        {0.03125f, 1},
      {0.046875f, 2},    {10.2f, 326}, {2047.984375f, 65535}, {2047.99f, 65535},
      {65535.99f, 65535}};
  for (const auto& [ticks, durationIn32ndTicks] : cases) {
    host.sounds.clear();
    // The longest tone lasts about 112 s, so this jump leaves every earlier one finished and no
    // case waits for the one before.
    host.now += 10000.0;
    sound.playTone(1000, ticks);
    ASSERT_EQ(host.sounds.size(), 1u) << ticks;
    EXPECT_EQ(host.sounds[0].durationIn32ndTicks, durationIn32ndTicks) << ticks;
  }
  EXPECT_TRUE(errors.errors.empty());
}

TEST_F(SoundQueue, DurationRoundingToZeroStopsTheSoundAndDoesNotWait) {
  double start = 0.0;
  // 0.015 times 32 is 0.48, just below the half that would round up to 1.
  for (const float ticks : {0.0f, 0.015f, 0.01f}) {
    start += 100.0;
    host.now = start;
    // Lasts about 5.5 s, so a sound is still playing when the call that rounds to zero arrives.
    sound.playTone(500, 100.0f);
    // Read after the long tone has started, so the difference counts just the stop caused by the
    // next call.
    const int stops = host.stops;
    sound.playTone(500, ticks);
    EXPECT_EQ(host.stops, stops + 1) << ticks;
    EXPECT_EQ(host.now, start);
    // Nothing sounds any more, so the next tone starts at once.
    sound.playTone(600, 1.0f);
    EXPECT_EQ(host.sounds.back().frequency, 600);
    EXPECT_EQ(host.sounds.back().at, start);
  }
  // Three accepted calls in each of three rounds.
  EXPECT_EQ(listener.tones.size(), 9u);  // stops are accepted requests too
}

TEST_F(SoundQueue, OutOfRangeRequestsAreErrorFiveAndSoundNothing) {
  // The first two frequencies lie just outside the accepted range of 37 to 32767, whose ends are
  // tried at the bottom of this test.
  const std::pair<int, float> refused[] = {{36, 1.0f},
                                           {32768, 1.0f},
                                           {-440, 1.0f},
                                           {440, 65536.0f},
                                           {440, -1.0f},
                                           {440, std::numeric_limits<float>::quiet_NaN()},
                                           {440, std::numeric_limits<float>::infinity()}};
  for (const auto& [frequency, ticks] : refused) sound.playTone(frequency, ticks);
  EXPECT_TRUE(host.sounds.empty());
  EXPECT_EQ(host.stops, 0);
  EXPECT_TRUE(listener.tones.empty());
  // The size is asserted before the loop below, which would otherwise pass on an empty list.
  ASSERT_EQ(errors.errors.size(), std::size(refused));
  for (const RaisedError& e : errors.errors) {
    EXPECT_EQ(e, errors.errors[0]);
    EXPECT_EQ(e.code, kIllegalFunctionCall);
  }
  sound.playTone(37, 1.0f);
  sound.playTone(32767, 65535.0f);
  EXPECT_EQ(host.sounds.size(), 2u);
}

TEST_F(SoundQueue, ErrorTuneSoundsItsNotesAndSilencesInOrder) {
  host.now = 3.0;
  sound.playTune("mfo3f8f8c8");
  // Pairs of frequency and duration, with frequency 0 for a silence. Each note takes 126 units and
  // its silence 18, so notes start 144 units apart.
  const std::pair<int, int> expected[] = {{699, 126}, {0, 18},    {699, 126},
                                          {0, 18},    {523, 126}, {0, 18}};
  ASSERT_EQ(host.sounds.size(), std::size(expected));
  double at = 3.0;
  for (std::size_t k = 0; k < host.sounds.size(); ++k) {
    EXPECT_EQ(host.sounds[k].frequency, expected[k].first) << k;
    EXPECT_EQ(host.sounds[k].durationIn32ndTicks, expected[k].second) << k;
    EXPECT_NEAR(host.sounds[k].at, at, 1e-9) << k;
    at += expected[k].second * kSecondsPer32ndTick;
  }
  // Foreground: the call returns once the last silence has started.
  EXPECT_NEAR(host.now, 3.0 + (126 * 3 + 18 * 2) * kSecondsPer32ndTick, 1e-9);
  EXPECT_EQ(listener.tunes, (std::vector<std::string>{"mfo3f8f8c8"}));
  // A tune reaches the listener once, as its text; its notes are not reported as tones.
  EXPECT_TRUE(listener.tones.empty());
}

TEST_F(SoundQueue, TuneWaitsForTheToneBeforeItAndTheNextToneWaitsForTheTune) {
  sound.playTone(440, 2.0f);
  sound.playTune("mfo3f8f8c8");
  EXPECT_NEAR(host.sounds[1].at, 64 * kSecondsPer32ndTick, 1e-9);
  sound.playTone(880, 2.0f);
  // This tone also waits for the tune's last silence, so it starts after 64 + 378 + 54 = 496
  // units.
  EXPECT_NEAR(host.sounds.back().at, (64 + 126 * 3 + 18 * 3) * kSecondsPer32ndTick, 1e-9);
}

TEST_F(SoundQueue, UnknownMusicIsErrorFiveAndPlaysNothing) {
  // The unknown letter comes last, after a playable note, so an empty sound list shows that
  // nothing sounds before the whole text is accepted.
  sound.playTune("mfo3f8x");
  EXPECT_TRUE(host.sounds.empty());
  EXPECT_TRUE(listener.tunes.empty());
  ASSERT_EQ(errors.errors.size(), 1u);
  EXPECT_EQ(errors.errors[0].code, kIllegalFunctionCall);
}

TEST_F(SoundQueue, WorksWithoutAListener) {
  sound.setListener(nullptr);
  sound.playTone(440, 1.0f);
  sound.playTune("mfo3c8");
  // One tone, then one note and the silence after it.
  EXPECT_EQ(host.sounds.size(), 3u);
}

}  // namespace
}  // namespace z::test
