// The messages shown over the picture: what they say, how long they stay, and how they are
// drawn in the PC's font so that they fit the picture at any size.
#include "present/on_screen_messages.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "display/error_sink.h"
#include "platform/cli/desktop_command_line.h"
#include "present/cp437_font.h"
#include "present/message_texts.h"
#include "present/overlay_image.h"

namespace z::present {
namespace {

using Clock = OnScreenMessages::Clock;
using std::chrono::milliseconds;

const Clock::time_point kStart = Clock::time_point{} + std::chrono::hours{1};

TEST(OnScreenMessages, AMessageStaysItsTimeAndANewOneReplacesIt) {
  OnScreenMessages messages;
  EXPECT_TRUE(messages.current(kStart).lines.empty());
  const std::uint64_t first = messages.show({"one"}, kStart);
  EXPECT_EQ(messages.serial(kStart + milliseconds{1999}), first);
  // The cheap serial alone sees the message go, as the presenter's poll does.
  OnScreenMessages polled;
  const std::uint64_t once = polled.show({"one"}, kStart);
  const std::uint64_t after = polled.serial(kStart + kMessageTime);
  EXPECT_NE(after, once);
  EXPECT_TRUE(polled.current(kStart + kMessageTime).lines.empty());
  EXPECT_EQ(polled.serial(kStart + kMessageTime), after);
  EXPECT_EQ(messages.current(kStart + milliseconds{1999}).lines, std::vector<std::string>{"one"});
  EXPECT_EQ(messages.current(kStart + milliseconds{1999}).serial, first);
  const OnScreenMessage gone = messages.current(kStart + kMessageTime);
  EXPECT_TRUE(gone.lines.empty());
  EXPECT_NE(gone.serial, first);  // the presenter sees that it went

  // A second message takes the first one's place and its own time; hiding a message that is
  // no longer on show leaves the new one.
  const std::uint64_t keys = messages.show({"keys"}, kStart, std::chrono::seconds{8});
  const std::uint64_t pace = messages.show({"pace"}, kStart + milliseconds{100});
  messages.hide(keys);
  EXPECT_EQ(messages.current(kStart + milliseconds{200}).lines, std::vector<std::string>{"pace"});
  messages.hide(pace);
  EXPECT_TRUE(messages.current(kStart + milliseconds{200}).lines.empty());
}

TEST(MessageTexts, PaceAndSaves) {
  EXPECT_EQ(paceMessage(250), std::vector<std::string>{"Pace: 250 steps/s"});
  EXPECT_EQ(paceMessage(cli::kPeriodSpeed), std::vector<std::string>{"Pace: 18 steps/s (period)"});
  EXPECT_EQ(paceMessage(std::nullopt), std::vector<std::string>{"Pace: max (unpaced)"});
  const struct {
    SaveOutcome outcome;
    std::vector<std::string> lines;
  } cases[] = {
      {{"A:Z3.PRM", "/home/u/.local/share/z/A/Z3.PRM", 0},
       {"Saved A:Z3.PRM", "/home/u/.local/share/z/A/Z3.PRM"}},
      {{"B:Z0.PIC", "/d/B/Z0.PIC", kDiskFull}, {"Not saved: B:Z0.PIC", "disk full (error 61)"}},
      {{"", "", kIllegalFunctionCall}, {"Not saved: no file", "illegal function call (error 5)"}},
      {{"A:Z1.PRM", "/d/A/Z1.PRM", 99}, {"Not saved: A:Z1.PRM", "error 99"}},
  };
  for (const auto& c : cases) EXPECT_EQ(saveMessage(c.outcome), c.lines) << c.outcome.name;
}

// The box's pixels as text: '#' for the text colour, '.' for the box.
std::string row(const OverlayImage& image, int y) {
  std::string text;
  for (int x = 0; x < image.width; ++x) {
    text += image.pixels[static_cast<std::size_t>(y * image.width + x)] == 0xFFFFFFFFu ? '#' : '.';
  }
  return text;
}

// The glyph of `code` as the same text, one row.
std::string glyphRow(unsigned char code, int y) {
  std::string text;
  for (int x = 0; x < 8; ++x)
    text += ((kCp437Font[code][static_cast<std::size_t>(y)] >> (7 - x)) & 1u) ? '#' : '.';
  return text;
}

TEST(OverlayImage, TheLinesInThePcFontOnADarkBoxAtThePicturesLowerLeft) {
  const Placement picture{80, 0, 640, 480};
  const OverlayImage image = drawOverlay({"Ab", "\u00e9?"}, picture);
  ASSERT_EQ(image.scale, 1);
  ASSERT_EQ(image.width, 2 * 8 + 6);
  ASSERT_EQ(image.height, 2 * 8 + 2 + 6);
  for (int y = 0; y < 8; ++y) {
    EXPECT_EQ(row(image, 3 + y), "..." + glyphRow('A', y) + glyphRow('b', y) + "...") << y;
    // é is code 130 in the PC's character set.
    EXPECT_EQ(row(image, 13 + y), "..." + glyphRow(130, y) + glyphRow('?', y) + "...") << y;
  }
  // The box is dark and lets a little of the picture through.
  EXPECT_EQ(image.pixels.front() >> 24, 0xD8u);
  EXPECT_EQ(image.pixels.front() & 0xFFFFFFu, 0u);
  EXPECT_EQ(image.place.x, 84);
  EXPECT_EQ(image.place.y + image.place.height, 476);
  EXPECT_TRUE(drawOverlay({}, picture).pixels.empty());
}

TEST(OverlayImage, TheScaleFollowsThePictureAndTheBoxAlwaysFits) {
  const std::string longLine =
      "Saved A:Z3.PRM to /home/someone/with/a/very/long/data/folder/A/Z3.PRM";
  const struct {
    Placement picture;
    int scale;
  } cases[] = {
      {{0, 0, 320, 240}, 1},   {{0, 0, 640, 480}, 1}, {{0, 0, 1280, 960}, 2},
      {{0, 0, 2880, 2160}, 5}, {{0, 0, 40, 30}, 1},   {{0, 0, 40, 3}, 1},
  };
  for (const auto& c : cases) {
    const OverlayImage image = drawOverlay({"Pace: 250 steps/s", longLine}, c.picture);
    SCOPED_TRACE(c.picture.width);
    EXPECT_EQ(image.scale, c.scale);
    EXPECT_EQ(image.place.width, image.width * image.scale);
    EXPECT_GE(image.place.x, c.picture.x);
    EXPECT_GE(image.place.y, c.picture.y);
    EXPECT_LE(image.place.x + image.place.width, c.picture.x + c.picture.width);
    EXPECT_LE(image.place.y + image.place.height, c.picture.y + c.picture.height);
  }
  // Too long for the picture at the smallest scale: the line keeps its start and its end.
  const OverlayImage cut = drawOverlay({longLine}, {0, 0, 320, 240});
  const int columns = (cut.width - 6) / 8;
  EXPECT_EQ(columns, (320 - 8 - 6) / 8);
  EXPECT_EQ(row(cut, 3).substr(3, 8), glyphRow('S', 0));
  EXPECT_EQ(row(cut, 3 + 7).substr(3 + 8 * static_cast<std::size_t>(columns - 1), 8),
            glyphRow('M', 7));
}

}  // namespace
}  // namespace z::present
