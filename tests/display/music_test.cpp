/*
 * Checks parseMusic, which turns a tune's text into a list of sounds, or into no value when it
 * refuses the text. Each note gives two entries, a tone and then a silence of frequency 0.
 */
#include "display/music.h"

#include <gtest/gtest.h>

namespace z {
namespace {

TEST(Music, ErrorTuneReadsAsThreeNotesWithTheirSilences) {
  const auto sounds = parseMusic("mfo3f8f8c8");
  ASSERT_TRUE(sounds);
  // An eighth note lasts floor(139776 / 960) = 145 ticks: 126 sounded and 18 silent, each part
  // rounded down by itself.
  const std::vector<TuneSound> expected{{699, 126}, {0, 18},    {699, 126},
                                        {0, 18},    {523, 126}, {0, 18}};
  EXPECT_EQ(*sounds, expected);
  // Capitals and spaces make no difference.
  EXPECT_EQ(*parseMusic("MF O3 F8 F8 C8"), expected);
}

// The f of octave 3 is 5588 / 8 = 698.5, which rounds up to 699.
TEST(Music, NoteFrequenciesHalveEachOctaveDownRoundingHalfUp) {
  // letter, octave, frequency: top-octave values divided by 2^(6 - octave).
  const std::tuple<const char*, int> cases[] = {
      {"o3c", 523},  {"o3d", 587}, {"o3e", 659},  {"o3f", 699},  {"o3g", 784},
      {"o3a", 880},  {"o3b", 988}, {"o6f", 5588}, {"o6c", 4186}, {"o0c", 65},
      {"o5a", 3520}, {"o2f", 349}, {"o1b", 247},  {"c", 1047}};  // octave 4 by default
  for (const auto& [music, frequency] : cases) {
    const auto sounds = parseMusic(music);
    ASSERT_TRUE(sounds) << music;
    EXPECT_EQ(sounds->front().frequency, frequency) << music;
  }
}

// For c64 the whole is 18, giving 15 and 2; the tick lost in rounding isn't added to either part.
TEST(Music, NoteLengthsAtTempo120) {
  // whole = floor(139776 / (120 * length)); sounded 7/8 of it, then silent 1/8.
  const std::tuple<const char*, int, int> cases[] = {
      {"c1", 1018, 145}, {"c2", 509, 72}, {"c", 254, 36}, {"c4", 254, 36},
      {"c8", 126, 18},   {"c16", 63, 9},  {"c64", 15, 2}};
  for (const auto& [music, sounded, silent] : cases) {
    const auto sounds = parseMusic(music);
    ASSERT_TRUE(sounds) << music;
    ASSERT_EQ(sounds->size(), 2u);
    EXPECT_EQ((*sounds)[0].durationIn32ndTicks, sounded) << music;
    EXPECT_EQ((*sounds)[1], (TuneSound{0, silent})) << music;
  }
}

// o7, c0 and c65 lie just outside the accepted octaves and lengths. Empty text isn't refused but
// gives a tune without sounds.
TEST(Music, AnythingElseIsRefused) {
  for (const char* music : {"x", "o7", "o", "c0", "c65", "m", "mb", "ml", "c#", "t120", "p4", "l8c",
                            "o3c8.", "c99999999"}) {
    EXPECT_FALSE(parseMusic(music)) << music;
  }
  EXPECT_TRUE(parseMusic("")->empty());
}

}  // namespace
}  // namespace z
