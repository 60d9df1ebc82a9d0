// The commands that leave the patterns for a text screen or a file come back to a clear
// graphics screen in the run's colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "files/sample_parameters.h"
#include "shell/commands.h"
#include "shell/palette.h"
#include "support/files_fixture.h"

namespace z::test {
namespace {

class ScreenCommandsTest : public FilesTest {
 protected:
  ScreenCommandsTest() {
    params().numberOfPalettes = 2;
    run().backgroundColor = 9;
    screen().setScreenMode(kGraphicsMode);
    applyPalette(program());
  }
  Screen& screen() { return program().display.screen; }
  // A pattern on the screen and in the ring, as the command finds it.
  void drawSomething() {
    for (GenerationRecord& record : program().ring.slots) record.mode = 2;
    screen().setPixel(100, 100, 1);
  }
  bool ringEmptied() {
    return std::all_of(program().ring.slots.begin(), program().ring.slots.end(),
                       [](const GenerationRecord& r) { return r.mode == -1; });
  }
  void expectClearGraphicsScreen() {
    EXPECT_EQ(screen().mode(), kGraphicsMode);
    EXPECT_EQ(screen().backgroundColor(), 9);
    EXPECT_TRUE(std::all_of(screen().videoBuffer().begin(), screen().videoBuffer().end(),
                            [](std::uint8_t byte) { return byte == 0; }));
  }
};

TEST_F(ScreenCommandsTest, TailorAndHelpReturnToGraphicsAndOnlyTailorEmptiesTheRing) {
  const struct {
    std::string command;
    std::string leavingKey;
    bool emptiesRing;
  } cases[] = {{"t", "\x1b", true}, {"h", "x", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    drawSomething();
    host().pushKeys({c.leavingKey});
    dispatchCommand(program(), c.command);
    expectClearGraphicsScreen();
    EXPECT_EQ(ringEmptied(), c.emptiesRing);
  }
}

TEST_F(ScreenCommandsTest, RestoreEmptiesTheRingFitsTheAreaAndClearsTheScreen) {
  writeText(root() / "A" / "Z0.PRM", sampleTextWith({{7, "8"}, {8, "0"}}));  // eight copies
  drawSomething();
  dispatchCommand(program(), "r");
  EXPECT_EQ(params().lastErrorCode, 0);
  EXPECT_EQ(params().areaMaxX, screenMaxY);
  EXPECT_EQ(params().areaOffsetX, 60);
  EXPECT_TRUE(ringEmptied());
  expectClearGraphicsScreen();

  // A restore that finds no file ends the same way.
  drawSomething();
  dispatchCommand(program(), "r");
  EXPECT_NE(params().lastErrorCode, 0);
  EXPECT_TRUE(ringEmptied());
  expectClearGraphicsScreen();
}

}  // namespace
}  // namespace z::test
