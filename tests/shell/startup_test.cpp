/*
 * Runs start-up from beginning to end on a host whose clock, display and keys are scripted. Queued
 * keys are taken in order by the missing-display message, the title and the help screen, so an
 * empty queue afterwards shows that they were all read. A given seed bypasses the message and the
 * title; otherwise the seed grows while the title waits.
 */
#include "shell/startup.h"

#include "display/program_end.h"
#include "program_fixture.h"

namespace z::test {
namespace {

using StartupTest = ProgramTest;

TEST_F(StartupTest, SeedComesFromTheTickCountAndEveryTitlePoll) {
  host.ticks = 0x1234;               // 0x12 * 100 + 0x34 = 1852
  // An empty string is a poll that finds no key. The poll that finds "x" counts as well: 1852 + 4
  // = 1856.
  host.pushKeys({"", "", "", "x"});  // four polls, the last finds the key
  startUp(program, {});
  EXPECT_EQ(program.run.seed, 1856);
  Random expected;
  expected.seedRandom(1856);
  // The first draw of the first pattern: generationsOnScreen := randomUpTo(30) + 3.
  const int first = expected.randomUpTo(30) + 3;
  const i16 kept = program.params.generationsOnScreen;
  // A later draw may replace the count with 0. The drawn count is at least 4, so the two outcomes
  // cannot be confused.
  EXPECT_TRUE(kept == first || kept == 0);
}

TEST_F(StartupTest, SeedWrapsAtTheTitleScreen) {
  host.ticks = 0;
  program.run.seed = 0;
  // 25755 is the largest clock seed; wrapping needs a long wait, so start from the poll rule.
  host.ticks = 0xFF37;  // 255 * 100 + 55 = 25555
  // The empty polls bring the seed to 32767, the largest 16-bit value, so the poll that finds the
  // key is the one that wraps.
  for (int i = 0; i < 7212; ++i) host.keys.emplace_back("");
  host.keys.emplace_back("x");  // 7213 polls: 25555 + 7213 = 32768 -> -32768
  startUp(program, {});
  EXPECT_EQ(program.run.seed, -32768);
}

TEST_F(StartupTest, EndsInGraphicsModeWithStartValuesAndANewPattern) {
  host.pushKeys({"H"});  // upper case leaves the title without help
  startUp(program, {});
  const ParameterSet& p = program.params;
  EXPECT_EQ(program.display.screen.mode(), kGraphicsMode);
  EXPECT_EQ(program.run.backgroundColor, 1);
  EXPECT_EQ(program.run.palette, 0);
  EXPECT_EQ(p.numberOfPalettes, 2);
  EXPECT_EQ(p.boredomThreshold, 5);
  EXPECT_FLOAT_EQ(p.boredomRho, 0.05f);
  EXPECT_EQ(program.patternsStarted, 1);
  // The new pattern is set up, but dot 1 has no earlier point to join to yet.
  EXPECT_EQ(program.dot(1).prevX, kNoPreviousPoint);
  EXPECT_TRUE(host.keys.empty());
}

TEST_F(StartupTest, HOnTheTitleOpensHelpWhichAnyKeyLeaves) {
  host.pushKeys({"h", "\x1b"});
  startUp(program, {});
  EXPECT_TRUE(host.keys.empty());
  EXPECT_EQ(program.display.screen.mode(), kGraphicsMode);
}

TEST_F(StartupTest, GivenSeedSkipsDisplayCheckAndTitle) {
  host.colorDisplay = false;
  // No keys are queued, so neither screen could be answered. The seed stays exactly 7, with no
  // ticks or polls added.
  startUp(program, {.seed = i16{7}});
  EXPECT_EQ(program.run.seed, 7);
  EXPECT_EQ(program.display.screen.mode(), kGraphicsMode);
}

TEST_F(StartupTest, AutoRunCanStartOnWithoutItsCue) {
  startUp(program, {.seed = i16{7}, .autoRun = true});
  EXPECT_EQ(program.run.autoRun, 1);
  EXPECT_TRUE(host.sounds.empty());
  // A second start on the same program must turn auto-run off again, not inherit it.
  startUp(program, {.seed = i16{7}});
  EXPECT_EQ(program.run.autoRun, 0);
}

TEST_F(StartupTest, NoDisplayMessageActsOnlyOnEnterAndSpace) {
  host.colorDisplay = false;
  // ENTER comes last: had an earlier key ended the message, the keys after it would still be
  // queued.
  host.pushKeys({"x", "h", "\x1b", extendedKey(kScanUp), "\r"});
  try {
    startUp(program, {});
    FAIL() << "ENTER should end the program";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.reason, ProgramEnd::Reason::NoDisplayExit);
  }
  EXPECT_TRUE(host.keys.empty());
  const Screen& screen = program.display.screen;
  EXPECT_EQ(rowText(screen, 8), padded("Z requires a color/graphics display, but it"));
  EXPECT_EQ(rowText(screen, 9), padded("appears to me that you don't have one."));
  EXPECT_EQ(rowText(screen, 12),
            padded("  Hit ENTER to exit to DOS, or the space bar to continue anyway..."));
  // Columns count from 1: two blanks, "Hit" and a blank put the E at 7, and column 12 is the blank
  // after the R.
  EXPECT_EQ(screen.cell(12, 7).color, 15);  // "ENTER" stands out
  EXPECT_EQ(screen.cell(12, 12).color, 7);
  EXPECT_EQ(screen.cursorRow(), 16);  // three empty lines after ENTER
}

TEST_F(StartupTest, NoDisplayMessageSpaceContinuesToTheTitle) {
  host.colorDisplay = false;
  // The space answers the message alone; the title still needs a key of its own.
  host.pushKeys({" ", "x"});
  startUp(program, {});
  EXPECT_EQ(program.display.screen.mode(), kGraphicsMode);
  EXPECT_EQ(program.patternsStarted, 1);
}

}  // namespace
}  // namespace z::test
