/*
 * Sends single keys to dispatchCommand and checks the run state, the display, the ring, the stored
 * pattern and the sounds that follow. The fixture sets the palette count, background and graphics
 * mode before it calls applyPalette, so that the display agrees with the state when the first key
 * arrives. A command that reads further keys takes them from the host's script, so a test queues
 * those before it presses the key.
 */
#include "shell/commands.h"

#include "display/program_end.h"
#include "program_fixture.h"
#include "shell/main_loop.h"
#include "shell/palette.h"

namespace z::test {
namespace {

class CommandsTest : public ProgramTest {
 protected:
  CommandsTest() {
    program.params.numberOfPalettes = 2;
    program.run.backgroundColor = 1;
    program.display.screen.setScreenMode(kGraphicsMode);
    applyPalette(program);
  }
  void press(const std::string& key) { dispatchCommand(program, key); }
};

TEST_F(CommandsTest, AutoRunTogglesWithBoopAndBeep) {
  press("a");
  EXPECT_EQ(program.run.autoRun, 1);
  press("q");
  press("a");
  EXPECT_EQ(program.run.autoRun, 0);
  press("q");
  // The log gathers the tones of all four presses; comparing it whole makes an extra, missing or
  // misplaced tone fail.
  EXPECT_EQ(sounds.requests, (std::vector<std::string>{"tone 440 2.000000", "tone 440 2.000000",
                                                       "tone 880 2.000000", "tone 880 2.000000"}));
}

TEST_F(CommandsTest, KeysAreCaseSensitiveAndExtendedKeysDoNothing) {
  const ParameterSet before = program.params;
  for (const std::string& key : {std::string("A"), std::string("K"), std::string("E"),
                                 extendedKey(kScanUp), extendedKey(kScanF1), std::string("x")}) {
    press(key);
  }
  EXPECT_EQ(static_cast<const PatternFields&>(program.params), before);
  EXPECT_EQ(program.run.autoRun, 0);
  EXPECT_EQ(program.run.keepGenerations, 0);
  EXPECT_TRUE(sounds.requests.empty());
}

TEST_F(CommandsTest, BackgroundWrapsAfterFifteen) {
  // 15 is the last colour: 15 + 1 = 16 wraps to 0, and the display must follow the run state.
  program.run.backgroundColor = 15;
  press("b");
  EXPECT_EQ(program.run.backgroundColor, 0);
  EXPECT_EQ(program.display.screen.backgroundColor(), 0);
}

TEST_F(CommandsTest, PaletteCyclesThroughTheThirdPalette) {
  Screen& screen = program.display.screen;
  program.params.numberOfPalettes = 3;
  // With three palettes the number goes 1, 2, then 3 mod 3 = 0. Palette 2 is shown through mode
  // control 0x0E with display palette 0, and leaving it must bring 0x0A back.
  struct Step {
    int palette;
    int modeControl;
    int shownPalette;
  } steps[] = {{1, 0x0A, 1}, {2, 0x0E, 0}, {0, 0x0A, 0}, {1, 0x0A, 1}};
  for (const Step& s : steps) {
    press("p");
    EXPECT_EQ(program.run.palette, s.palette);
    EXPECT_EQ(screen.modeControl(), s.modeControl);
    EXPECT_EQ(screen.palette(), s.shownPalette);
  }
}

TEST_F(CommandsTest, PaletteTakesTheRemainderWithoutLimitingFirst) {
  // With two palettes, 2 is already out of range. Limiting it to 1 first would give (1 + 1) mod 2
  // = 0 instead of 1.
  program.run.palette = 2;
  press("p");  // (2 + 1) mod 2
  EXPECT_EQ(program.run.palette, 1);
  program.params.numberOfPalettes = 0;
  press("p");  // nothing to cycle through: unchanged, no division by zero
  EXPECT_EQ(program.run.palette, 1);
}

TEST_F(CommandsTest, BackgroundKeepsTheThirdPaletteOn) {
  program.params.numberOfPalettes = 3;
  program.run.palette = 2;
  // Switches the third palette on first, so the background change has a mode control to preserve.
  applyPalette(program);
  press("b");
  EXPECT_EQ(program.display.screen.modeControl(), 0x0E);
  EXPECT_EQ(program.run.thirdPaletteActive, 1);
}

TEST_F(CommandsTest, LastPatternTwiceComesBackWithAgeZero) {
  program.display.random.seedRandom(3);
  startNewPattern(program);
  const PatternFields earlier = program.params;
  startNewPattern(program);
  const PatternFields showing = program.params;
  // An age other than 0 and a place away from the middle make visible what the swap resets and
  // what it leaves alone.
  program.params.patternAge = 9;
  program.dot(1).curX = 17;
  press("l");
  EXPECT_EQ(static_cast<const PatternFields&>(program.params), earlier);
  EXPECT_EQ(program.dot(1).curX, 17);  // the dots keep their places
  press("l");
  EXPECT_EQ(static_cast<const PatternFields&>(program.params), showing);
  EXPECT_EQ(program.params.patternAge, 0);
}

TEST_F(CommandsTest, LastPatternOnTheFirstPatternSwapsInZeros) {
  // No pattern was started before, so lastPattern still holds its initial zeros; the swap brings
  // them in and moves these values out.
  program.params.drawingMode = 5;
  program.params.generationsOnScreen = 12;
  press("l");
  EXPECT_EQ(static_cast<const PatternFields&>(program.params), PatternFields{});
  EXPECT_EQ(program.params.lastPattern.drawingMode, 5);
}

TEST_F(CommandsTest, FrozenDisplayRunsCommandsUntilUnfrozen) {
  program.ring.slot(4).mode = 2;
  // Queued first, because pressing "f" returns only after a second "f". The two spaces leave the
  // request at 1, a flag and not a count.
  host.pushKeys({"c", " ", extendedKey(kScanDown), " ", "f"});
  press("f");
  EXPECT_EQ(program.run.frozen, 0);
  EXPECT_EQ(program.ring.slot(4).mode, -1);  // "c" ran while frozen
  EXPECT_EQ(program.run.newPatternRequested, 1);
  EXPECT_TRUE(host.keys.empty());
}

TEST_F(CommandsTest, ExitEndsTheProgramAlsoWhenFrozen) {
  // ProgramEnd must pass through the frozen loop; FAIL is reached only if the press returns.
  host.pushKeys({"e"});
  try {
    press("f");
    FAIL();
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.reason, ProgramEnd::Reason::ExitCommand);
  }
}

TEST_F(CommandsTest, ErrorCueSoundsOncePerCommandKey) {
  // Each "p" with a palette the display rejects would be one key; raise directly instead.
  press("x");
  program.errorTrap.raise(kOverflow, 400);
  program.errorTrap.raise(kOverflow, 401);
  EXPECT_EQ(sounds.requests.size(), 1u);
  press("x");
  program.errorTrap.raise(kDiskFull, 502);
  EXPECT_EQ(sounds.requests.size(), 2u);
  EXPECT_EQ(program.params.lastErrorCode, kDiskFull);
  EXPECT_EQ(program.params.lastErrorLocation, 502);
}

}  // namespace
}  // namespace z::test
