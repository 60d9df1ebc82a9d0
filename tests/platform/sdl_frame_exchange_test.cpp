/*
 * Checks how a screen's state reaches a reader through a FrameExchange. The screen side calls
 * offer, which may copy a snapshot, and the reader calls takeLatest, which hands over a snapshot
 * newer than the one it has seen. After the first frame, a copy needs both a request and a changed
 * screen.
 */
#include <gtest/gtest.h>

#include "platform/sdl/frame_exchange.h"

namespace z::sdl {
namespace {

// Lets a Screen be built without the rest of the program; errors it raises are dropped.
class IgnoredErrors : public ErrorSink {
 public:
  void raise(std::int16_t, std::int16_t) override {}
};

class SdlFrameExchangeTest : public testing::Test {
 protected:
  // Must stay declared before the screen, which is constructed with it.
  IgnoredErrors errors;
  Screen screen{errors};
  FrameExchange exchange;
  ScreenSnapshot shown;
  // Carries the reader's place from one takeLatest to the next, so the same frame is not delivered
  // twice.
  std::uint64_t seen = 0;
};

TEST_F(SdlFrameExchangeTest, FirstPresentCapturesTheScreen) {
  screen.setScreenMode(kGraphicsMode);
  screen.setPixel(5, 6, 2);
  // The first offer copies without any request, so a reader has something to show from the start.
  exchange.offer(screen);
  ASSERT_TRUE(exchange.takeLatest(shown, seen));
  EXPECT_EQ(shown.mode, kGraphicsMode);
  EXPECT_EQ(shown.videoBuffer, screen.videoBuffer());
  EXPECT_EQ(shown.pixelColors, screen.pixelColors());
  EXPECT_EQ(shown.revision, screen.revision());
  EXPECT_FALSE(exchange.takeLatest(shown, seen));  // nothing newer
}

TEST_F(SdlFrameExchangeTest, PresentCopiesOnlyWhenAFrameWasAskedForAndTheScreenChanged) {
  exchange.offer(screen);
  ASSERT_TRUE(exchange.takeLatest(shown, seen));

  screen.printText("Z", false);
  exchange.offer(screen);  // no frame asked for: nothing copied
  EXPECT_FALSE(exchange.takeLatest(shown, seen));

  exchange.request();
  exchange.offer(screen);
  ASSERT_TRUE(exchange.takeLatest(shown, seen));
  EXPECT_EQ(shown.cell(1, 1).character, 'Z');
  EXPECT_EQ(shown.cursorColumn, 2);

  exchange.request();
  exchange.offer(screen);  // asked for, but unchanged: nothing copied
  EXPECT_FALSE(exchange.takeLatest(shown, seen));
}

TEST_F(SdlFrameExchangeTest, SnapshotHoldsTheTextScreenAndCursor) {
  screen.setCursor(6, 38);
  screen.setColor(15);
  // Five characters from column 38 fill columns 38 to 42, which puts the 'Z' at column 40 and
  // leaves the cursor at 43.
  screen.printText("- Z -", false);
  screen.setCursorShape(1, 6, 7);
  exchange.offer(screen);
  ASSERT_TRUE(exchange.takeLatest(shown, seen));
  EXPECT_EQ(shown.mode, kTextMode);
  for (int column = 1; column <= kTextColumns; ++column) {
    EXPECT_EQ(shown.cell(6, column).character, screen.cell(6, column).character) << column;
    EXPECT_EQ(shown.cell(6, column).color, screen.cell(6, column).color) << column;
  }
  EXPECT_EQ(shown.cell(6, 40).character, 'Z');
  EXPECT_EQ(shown.cell(6, 40).color, 15);
  EXPECT_TRUE(shown.cursorVisible);
  EXPECT_EQ(shown.cursorRow, 6);
  EXPECT_EQ(shown.cursorColumn, 43);
  EXPECT_EQ(shown.cursorStartLine, 6);
  EXPECT_EQ(shown.cursorStopLine, 7);
}

}  // namespace
}  // namespace z::sdl
