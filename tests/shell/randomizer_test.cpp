/*
 * Checks which draw of the seeded sequence the pattern settings come from. A second generator with
 * the same seed yields the draws ahead of time, and the tests index into that list to recompute
 * the expected values. An added, dropped or reordered draw in the randomizer therefore shifts what
 * follows it and fails here. The last test checks instead that settings outside the pattern
 * survive repeated draws.
 */
#include "shell/randomizer.h"

#include <vector>

#include "program_fixture.h"

namespace z::test {
namespace {

// The generator's own sequence, drawn ahead, so that each field can be checked against
// the draw it must come from.
std::vector<float> drawsFromSeed(i16 seed, int count) {
  Random random;
  random.seedRandom(seed);
  std::vector<float> draws;
  for (int i = 0; i < count; ++i) draws.push_back(random.rnd());
  return draws;
}

// Maps a draw in [0, 1) to 1..n: for n = 3, r = 0.5 gives floor(1.5) + 1 = 2.
int upTo(int n, float r) { return static_cast<int>(std::floor(static_cast<float>(n) * r)) + 1; }

using RandomizerTest = ProgramTest;

TEST_F(RandomizerTest, RandomizeDotDrawsTwentyThreeNumbersInOrder) {
  program.display.random.seedRandom(123);
  const std::vector<float> r = drawsFromSeed(123, 23);
  randomizeDot(program, 2);
  const DotParams& d = program.params.dot(2);
  EXPECT_EQ(d.laterality, upTo(3, r[0]));
  EXPECT_EQ(d.turnStrategy, upTo(2, r[1]));
  EXPECT_EQ(d.walkLength, upTo(20, r[2]) + 3);
  EXPECT_EQ(d.rho, r[3]);
  EXPECT_EQ(d.headingX, 1);
  EXPECT_EQ(d.headingY, d.laterality == 1 ? 0 : 1);
  EXPECT_EQ(d.gliderK.x, r[4]);
  EXPECT_EQ(d.gliderB.x, upTo(4, r[5]) == 1 ? 0 : 1);
  EXPECT_EQ(d.gliderM1.x, upTo(3, r[6]));
  // The x values use draws 4 to 11 and the y values repeat the same order from 12 to 19.
  EXPECT_EQ(d.gliderM4.x, upTo(3, r[9]));
  EXPECT_EQ(d.gliderA1.x, r[10] * 2.0f * kPi);
  EXPECT_EQ(d.gliderA2.x, r[11] * 2.0f * kPi);
  EXPECT_EQ(d.gliderK.y, r[12]);
  EXPECT_EQ(d.gliderM2.y, upTo(3, r[15]));
  EXPECT_EQ(d.gliderA2.y, r[19] * 2.0f * kPi);
  // The divisor lies in 151..200. dT belongs to the whole parameter set, so the dot randomized
  // last decides it.
  EXPECT_EQ(program.params.dT, (kPi * 2.0f) / static_cast<float>(upTo(50, r[20]) + 150));
  EXPECT_EQ(d.wheelRatio, r[21]);
  EXPECT_EQ(d.centerOffset, r[21] * r[22]);
  // Equal states show that exactly 23 draws were used, which the field checks alone would not.
  EXPECT_EQ(program.display.random.state(), [] {
    Random after;
    after.seedRandom(123);
    for (int i = 0; i < 23; ++i) after.rnd();
    return after.state();
  }());
}

TEST_F(RandomizerTest, PatternDrawsFollowTheFixedOrder) {
  // Seeds chosen so that the three transfer types and several symmetries all occur.
  int transferTypesSeen[4] = {};
  for (i16 seed = 0; seed < 40; ++seed) {
    program.display.random = Random{};  // seeding keeps the state's low byte
    program.display.random.seedRandom(seed);
    // The highest index read is 56 when the drawing mode is settled at once; each further round
    // adds two, so 80 draws cover twelve rounds.
    const std::vector<float> r = drawsFromSeed(seed, 80);
    program.params.dot(1).dotType = 9;  // kept by transfer type 1
    drawRandomPattern(program);
    const ParameterSet& p = program.params;
    const int gens = upTo(30, r[0]) + 3;
    EXPECT_EQ(p.symmetryCoupling, upTo(5, r[1]) == 1 ? 1 : 0);
    EXPECT_EQ(p.generationsOnScreen, upTo(2, r[2]) == 1 ? 0 : gens);
    EXPECT_EQ(p.colorStrategy, upTo(4, r[3]));
    EXPECT_EQ(p.baseColor, upTo(3, r[4]));
    // All three draws are used whatever they give, and a later hit overrides an earlier one; 2
    // remains only when all miss.
    int symmetries = 2;
    if (upTo(2, r[5]) == 1) symmetries = 8;
    if (upTo(2, r[6]) == 1) symmetries = 4;
    if (upTo(2, r[7]) == 1) symmetries = 1;
    EXPECT_EQ(p.symmetries, symmetries);
    EXPECT_EQ(p.areaMaxX, symmetries == 8 ? 198 : 318);
    // Eight copies need a square area, centred by the offset: 60 + 198 + 60 = 318.
    EXPECT_EQ(p.areaOffsetX, symmetries == 8 ? 60 : 0);
    std::size_t i = 8;
    int mode = 0;
    // Modes 5 to 7 are drawn again one time in three, but the second number is used up for lower
    // modes too. With 0.7 and 0.2 the mode is 5 and the repeat draw 1, so the next pair decides.
    for (;;) {
      mode = upTo(8, r[i]) - 1;
      const int again = upTo(3, r[i + 1]);
      i += 2;
      if (!(mode > 4 && again == 1)) break;
    }
    EXPECT_EQ(p.drawingMode, mode);
    const int transfer = upTo(3, r[i++]);
    EXPECT_EQ(p.transferType, transfer);
    ++transferTypesSeen[transfer];
    const int firstType = upTo(5, r[i++]) - 1;
    if (transfer == 1) {
      EXPECT_EQ(p.dot(2).dotType, firstType);
      // 9 lies outside the drawable 0..4, so finding it shows the type was not drawn.
      EXPECT_EQ(p.dot(1).dotType, 9);
      EXPECT_EQ(p.dot(2).laterality, upTo(3, r[i]));       // dot 2 first
      EXPECT_EQ(p.dot(1).laterality, upTo(3, r[i + 23]));  // then dot 1, which sets dT
      EXPECT_EQ(p.dT, (kPi * 2.0f) / static_cast<float>(upTo(50, r[i + 23 + 20]) + 150));
    } else if (transfer == 2) {
      EXPECT_EQ(p.dot(1).dotType, firstType);
      EXPECT_EQ(p.dot(2).dotType, firstType);
      EXPECT_EQ(p.dot(1).laterality, upTo(3, r[i]));
    } else {
      EXPECT_EQ(p.dot(1).dotType, firstType);
      // The second type takes one more draw, which moves both dots' 23 draws along by one.
      EXPECT_EQ(p.dot(2).dotType, upTo(5, r[i]) - 1);
      EXPECT_EQ(p.dot(1).laterality, upTo(3, r[i + 1]));
      EXPECT_EQ(p.dT, (kPi * 2.0f) / static_cast<float>(upTo(50, r[i + 1 + 23 + 20]) + 150));
    }
  }
  // Without these counts a branch above could go unvisited and the test still pass.
  EXPECT_GT(transferTypesSeen[1], 0);
  EXPECT_GT(transferTypesSeen[2], 0);
  EXPECT_GT(transferTypesSeen[3], 0);
}

TEST_F(RandomizerTest, LeavesTheOtherSettingsAlone) {
  ParameterSet& p = program.params;
  p.eightfoldPathBug = 1;
  p.startupBug = 2;
  p.boredomThreshold = 9;
  program.run.backgroundColor = 4;
  p.numberOfPalettes = 3;
  program.run.autoRun = 1;
  for (i16 seed = 0; seed < 20; ++seed) {
    program.display.random.seedRandom(seed);
    drawRandomPattern(program);
    EXPECT_EQ(p.areaMaxX, 318);  // the bug keeps the full area even for eight copies
  }
  EXPECT_EQ(p.eightfoldPathBug, 1);
  EXPECT_EQ(p.startupBug, 2);
  EXPECT_EQ(p.boredomThreshold, 9);
  EXPECT_EQ(program.run.backgroundColor, 4);
  EXPECT_EQ(p.numberOfPalettes, 3);
  EXPECT_EQ(program.run.autoRun, 1);
}

}  // namespace
}  // namespace z::test
