/*
 * Checks the handover of the program's screen to a reader through snapshots. A test draws on the
 * screen, offers it to the exchange and takes the result into `shown`, passing the same `seen` and
 * `changes` each time. The first offer is captured unasked; after that an offer is copied only if
 * a frame was requested and the screen has changed. The last test runs drawing and taking on two
 * threads.
 */
#include "present/frame_exchange.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "display/video_layout.h"

namespace z::present {
namespace {

class IgnoredErrors : public ErrorSink {
 public:
  void raise(std::int16_t, std::int16_t) override {}
};

class FrameExchangeTest : public testing::Test {
 protected:
  IgnoredErrors errors;
  // Built from `errors`, which therefore has to be declared before it: members are initialised in
  // the order of declaration.
  Screen screen{errors};
  FrameExchange exchange;
  ScreenSnapshot shown;
  std::uint64_t seen = 0;
  ScreenChanges changes;
};

TEST_F(FrameExchangeTest, FirstPresentCapturesTheScreen) {
  screen.setScreenMode(kGraphicsMode);
  screen.setPixel(5, 6, 2);
  exchange.offer(screen);
  ASSERT_TRUE(exchange.takeLatest(shown, seen, changes));
  EXPECT_EQ(shown.mode, kGraphicsMode);
  EXPECT_EQ(shown.videoBuffer, screen.videoBuffer());
  EXPECT_EQ(shown.pixelColors, screen.pixelColors());
  EXPECT_EQ(shown.revision, screen.revision());
  EXPECT_FALSE(exchange.takeLatest(shown, seen, changes));  // nothing newer
}

TEST_F(FrameExchangeTest, PresentCopiesOnlyWhenAFrameWasAskedForAndTheScreenChanged) {
  // Uses up the capture that needs no request, so that the offers below depend on request() alone.
  exchange.offer(screen);
  ASSERT_TRUE(exchange.takeLatest(shown, seen, changes));

  screen.printText("Z", false);
  exchange.offer(screen);  // no frame asked for: nothing copied
  EXPECT_FALSE(exchange.takeLatest(shown, seen, changes));

  exchange.request();
  exchange.offer(screen);
  ASSERT_TRUE(exchange.takeLatest(shown, seen, changes));
  // The Z was printed before the request, yet it shows: an offer copies the screen as it stands,
  // not just what was drawn since the request.
  EXPECT_EQ(shown.cell(1, 1).character, 'Z');
  EXPECT_EQ(shown.cursorColumn, 2);

  exchange.request();
  exchange.offer(screen);  // asked for, but unchanged: nothing copied
  EXPECT_FALSE(exchange.takeLatest(shown, seen, changes));
}

TEST_F(FrameExchangeTest, SnapshotHoldsTheTextScreenAndCursor) {
  screen.setCursor(6, 38);
  screen.setColor(15);
  // Five characters from column 38 fill columns 38 to 42, so the Z lands on 40 and the cursor
  // rests on 43.
  screen.printText("- Z -", false);
  screen.setCursorShape(1, 6, 7);
  exchange.offer(screen);
  ASSERT_TRUE(exchange.takeLatest(shown, seen, changes));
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

// The program draws frame after frame while the render loop takes snapshots: every snapshot
// is one whole frame (all its lines in the colour its revision says), and they come in order.
TEST_F(FrameExchangeTest, SnapshotsTakenWhileTheProgramDrawsAreWholeFramesInOrder) {
  screen.setScreenMode(kGraphicsMode);
  const std::uint64_t start = screen.revision();
  constexpr int kFrames = 20000;
  constexpr int kLinesPerFrame = 4;
  std::atomic<bool> finished{false};
  // Until the join only this thread touches `screen`; the checks read the snapshot and `start`.
  std::thread program([&] {
    for (int k = 1; k <= kFrames; ++k) {
      for (int line = 0; line < kLinesPerFrame; ++line) {
        // The colours run 2, 3, 1 and round again, never the background's 0, so lines left from
        // the frame before would show.
        screen.drawLine(0, 50 * line, 319, 50 * line, k % 3 + 1);
      }
      exchange.offer(screen);
    }
    finished.store(true);
  });
  std::uint64_t lastRevision = 0;
  int taken = 0;
  int torn = 0;
  const auto check = [&] {
    exchange.request();
    if (!exchange.takeLatest(shown, seen, changes)) return;
    ++taken;
    EXPECT_GT(shown.revision, lastRevision);
    lastRevision = shown.revision;
    // Counts on each drawLine raising the revision by one: start + 20 is frame 5, whose colour is
    // 5 % 3 + 1 = 3. Multiplying by 0x55 repeats that two-bit value in all four pixels of a byte,
    // here 0xFF.
    const auto frame = static_cast<int>((shown.revision - start) / kLinesPerFrame);
    const auto ink = static_cast<std::uint8_t>((frame % 3 + 1) * 0x55);
    for (int line = 0; line < kLinesPerFrame; ++line) {
      for (int x = 0; x < 320; x += 4) {
        if (shown.videoBuffer[videoByteOffset(x, 50 * line)] != ink) ++torn;
      }
    }
  };
  while (!finished.load()) check();
  program.join();
  // Even if the program ended before the loop's first round, this takes a snapshot, as the first
  // offer needs no request.
  check();
  EXPECT_GT(taken, 0);
  EXPECT_EQ(torn, 0);
}

}  // namespace
}  // namespace z::present
