// Pictures for export: pixel scales, enlarged pictures and the animated GIF encoder, read
// back through giflib as a viewer puts the frames together.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/pictures/color_picture.h"
#include "platform/pictures/gif_encoder.h"
#include "platform/pictures/gif_file.h"
#include "platform/pictures/screen_recording.h"
#include "support/files_fixture.h"
#include "support/picture_reading.h"

namespace z::pictures {
namespace {

namespace fs = std::filesystem;
using test::DecodedGif;
using test::decodeGif;
using test::RgbPicture;

struct ScaleCase {
  // No zoom is not the same as a zoom of 1: with aspect on, the first gives 5 by 6 and the second
  // 1 by 1.
  std::optional<int> zoom;
  bool aspect;
  PixelScale scale;
};

TEST(PixelScale, ZoomIsSquareAndAspectKeepsFiveToSixOrTheNearestWholeFactors) {
  // With aspect on, the height factor is the whole number nearest to zoom * 6 / 5: 3 gives 3.6 and
  // so 4, 7 gives 8.4 and so 8, and 2 gives 2.4 and stays 2.
  const ScaleCase cases[] = {
      {std::nullopt, false, {1, 1}},
      {3, false, {3, 3}},
      {10, false, {10, 10}},
      {std::nullopt, true, {5, 6}},
      {1, true, {1, 1}},
      {2, true, {2, 2}},
      {3, true, {3, 4}},
      {4, true, {4, 5}},
      {5, true, {5, 6}},
      {7, true, {7, 8}},
      {10, true, {10, 12}},
  };
  for (const ScaleCase& c : cases) {
    EXPECT_EQ(pixelScaleFor(c.zoom, c.aspect), c.scale)
        << "zoom " << c.zoom.value_or(0) << " aspect " << c.aspect;
  }
}

TEST(ColorPicture, EnlargingMakesEveryPixelAWholeBlock) {
  const ColorPicture picture{2, 2, {1, 2, 3, 4}};
  // Three across and two down: each row is widened and then repeated, so 2 by 2 becomes 6 by 4.
  const ColorPicture scaled = scaledPicture(picture, {3, 2});
  ASSERT_EQ(scaled.width, 6);
  ASSERT_EQ(scaled.height, 4);
  const std::vector<std::uint8_t> expected{1, 1, 1, 2, 2, 2,  //
                                           1, 1, 1, 2, 2, 2,  //
                                           3, 3, 3, 4, 4, 4,  //
                                           3, 3, 3, 4, 4, 4};
  EXPECT_EQ(scaled.colors, expected);
}

// A small screen whose pictures the tests build pixel by pixel.
ColorPicture filled(int width, int height, std::uint8_t color) {
  return {width, height,
          std::vector<std::uint8_t>(static_cast<std::size_t>(width * height), color)};
}

// Pixels lie row by row, one byte each: (5, 3) in a picture 8 wide is index 29. The index is not
// checked, so x and y must lie inside the picture.
void paint(ColorPicture& picture, int x, int y, std::uint8_t color) {
  picture.colors[static_cast<std::size_t>(y * picture.width + x)] = color;
}

// Turns colour numbers into the red, green and blue bytes that a decoded frame holds, so the two
// can be compared directly.
RgbPicture rgbOf(const ColorPicture& picture) {
  return {picture.width, picture.height, rgbPixels(picture)};
}

// Gives each test an empty directory of its own and removes it afterwards, so a test can also
// check that no stray file is left behind.
class GifTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number and the test's name keep tests that run at the same time apart. Whatever
    // an earlier process with the same number left there is removed first.
    dir_ = fs::temp_directory_path() /
           ("z-gif-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Encodes the pictures, each shown `delay`, into a file and reads it back.
  DecodedGif encode(const std::vector<ColorPicture>& pictures, int delay, PixelScale scale = {}) {
    // The encoder knows no file: it hands its bytes to this function, whose false reports a failed
    // write. The first picture sets the size, so the list must not be empty.
    std::ofstream out(at("t.gif"), std::ios::binary);
    GifEncoder encoder(
        [&out](std::span<const std::uint8_t> bytes) {
          out.write(reinterpret_cast<const char*>(bytes.data()),
                    static_cast<std::streamsize>(bytes.size()));
          return out.good();
        },
        pictures.front().width, pictures.front().height, scale);
    for (const ColorPicture& picture : pictures) EXPECT_TRUE(encoder.addFrame(picture, delay));
    EXPECT_TRUE(encoder.finish()) << encoder.error();
    // Closing writes out what the stream still buffers; without it the decoder could read a file
    // cut short.
    out.close();
    return decodeGif(at("t.gif"));
  }
  fs::path at(const std::string& name) const { return dir_ / name; }
  // STEM.gif, then STEM-2.gif, STEM-3.gif ...
  RecordingNames namesFrom(const std::string& stem) const {
    // The returned function keeps a pointer to the fixture, so it must not be used after the test
    // is over. Number 1 gets no suffix.
    return [this, stem](int number) {
      return at(stem + (number == 1 ? "" : "-" + std::to_string(number)) + ".gif");
    };
  }

 private:
  fs::path dir_;
};

TEST_F(GifTest, TheAdaptersSixteenColoursLoopingAndEveryFrameAsShown) {
  ColorPicture first = filled(8, 5, 1);
  ColorPicture second = first;
  paint(second, 2, 1, 14);
  paint(second, 5, 3, 15);
  ColorPicture third = second;
  for (int x = 0; x < 8; ++x) paint(third, x, 4, 0);
  // The second picture is passed twice on purpose: an unchanged picture must still be a frame with
  // its own delay, or the animation would run short.
  const DecodedGif gif = encode({first, second, second, third}, 7);
  ASSERT_TRUE(gif.valid);
  EXPECT_EQ(gif.version, "GIF89a");
  EXPECT_TRUE(gif.loopsForever);
  EXPECT_EQ(gif.width, 8);
  EXPECT_EQ(gif.height, 5);
  // At least 16 rather than exactly 16, because a GIF colour table has a power of two entries and
  // the index for transparent pixels lies past the sixteen colours.
  ASSERT_GE(gif.colors.size(), 16u);
  for (std::size_t c = 0; c < 16; ++c) EXPECT_EQ(gif.colors[c], kColorRgb[c]) << "colour " << c;
  ASSERT_EQ(gif.frames.size(), 4u);
  const ColorPicture* expected[] = {&first, &second, &second, &third};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(gif.frames[i].shown, rgbOf(*expected[i])) << "frame " << i;
    EXPECT_EQ(gif.frames[i].delay, 7);
    // Each frame must stay in place under the next, since a later frame stores only what changed
    // and shows the rest through.
    EXPECT_EQ(gif.frames[i].disposal, DISPOSE_DO_NOT);
  }
}

struct StoredRectangle {
  int left, top, width, height;
};

TEST_F(GifTest, EachFrameStoresOnlyTheRectangleThatChanged) {
  ColorPicture first = filled(8, 5, 1);
  ColorPicture second = first;
  paint(second, 2, 1, 14);
  paint(second, 5, 3, 15);
  const DecodedGif gif = encode({first, second, second}, 4);
  ASSERT_EQ(gif.frames.size(), 3u);
  // The changed pixels (2, 1) and (5, 3) span columns 2 to 5 and rows 1 to 3, hence 4 by 3. The
  // third picture changes nothing, and a single pixel stands for it.
  const StoredRectangle stored[] = {{0, 0, 8, 5}, {2, 1, 4, 3}, {0, 0, 1, 1}};
  for (std::size_t i = 0; i < 3; ++i) {
    const test::GifFrame& f = gif.frames[i];
    EXPECT_EQ((std::array{f.left, f.top, f.width, f.height}),
              (std::array{stored[i].left, stored[i].top, stored[i].width, stored[i].height}))
        << "frame " << i;
  }
  // -1 is giflib's mark for no transparent colour; nothing lies beneath the first frame that could
  // show through.
  EXPECT_EQ(gif.frames[0].transparent, -1) << "the first frame covers the whole picture";
  EXPECT_GE(gif.frames[1].transparent, 16) << "unchanged pixels are none of the colours";
}

TEST_F(GifTest, AnEnlargedGifIsTheEnlargedPictureFrameForFrame) {
  ColorPicture first = filled(4, 3, 2);
  ColorPicture second = first;
  paint(second, 3, 2, 12);
  const DecodedGif gif = encode({first, second}, 3, {2, 3});
  ASSERT_EQ(gif.frames.size(), 2u);
  EXPECT_EQ(gif.width, 8);
  EXPECT_EQ(gif.height, 9);
  EXPECT_EQ(gif.frames[1].shown, rgbOf(scaledPicture(second, {2, 3})));
  // Pixel (3, 2) enlarged by 2 across and 3 down begins at (3 * 2, 2 * 3) = (6, 6) and is 2 wide.
  EXPECT_EQ((std::array{gif.frames[1].left, gif.frames[1].top, gif.frames[1].width}),
            (std::array{6, 6, 2}));
}

TEST_F(GifTest, FramesStopAtTheBoundWithAClearError) {
  std::uintmax_t written = 0;
  // The function accepts all bytes and stores none, so writing cannot fail and only the bound on
  // frames can make addFrame refuse.
  GifEncoder encoder(
      [&written](std::span<const std::uint8_t> bytes) {
        written += bytes.size();
        return true;
      },
      2, 2, {});
  const ColorPicture picture = filled(2, 2, 3);
  // ASSERT leaves the test at the first refusal, where EXPECT could report thousands of them. The
  // refused frame after the loop must not be counted.
  for (std::int64_t i = 0; i < kMaxGifFrames; ++i) ASSERT_TRUE(encoder.addFrame(picture, 2));
  EXPECT_FALSE(encoder.addFrame(picture, 2));
  EXPECT_EQ(encoder.frames(), kMaxGifFrames);
  EXPECT_NE(encoder.error().find("more than 20000 frames"), std::string::npos) << encoder.error();
}

TEST_F(GifTest, AFileAppearsWhenCompleteAndAFailedOneLeavesNothingAndKeepsTheOldFile) {
  const ColorPicture picture = filled(4, 4, 9);
  {
    GifFile file(files::hostFileSystem(), at("done.gif"), 4, 4, {});
    ASSERT_TRUE(file.addFrame(picture, 5));
    EXPECT_FALSE(fs::exists(at("done.gif"))) << "not under its name before it is complete";
    const std::error_code finished = file.finish();
    ASSERT_FALSE(finished) << finished.message();
  }
  EXPECT_EQ(decodeGif(at("done.gif")).frames.size(), 1u);

  test::writeText(at("old.gif"), "earlier");
  test::FaultyFileSystem faulty;
  faulty.failingWrite = 2;
  faulty.failWrite = test::errnoCode(ENOSPC);
  GifFile failing(faulty, at("old.gif"), 4, 4, {});
  // The result is not looked at: whether the fault shows here or later is left open, but finish
  // must return the file system's own error either way.
  failing.addFrame(picture, 5);
  EXPECT_EQ(failing.finish(), test::errnoCode(ENOSPC));
  EXPECT_EQ(test::readText(at("old.gif")), "earlier");
  // Listing the whole directory shows that no partly written file is left beside the old one.
  EXPECT_EQ(test::treeUnder(at("")), (std::set<std::string>{"done.gif", "old.gif"}));

  faulty.failingWrite = 0;
  faulty.failCreate = test::errnoCode(EACCES);
  // A file that cannot be created does not throw from the constructor; frames may still be
  // offered, and finish returns the error.
  GifFile unopened(faulty, at("new.gif"), 4, 4, {});
  unopened.addFrame(picture, 5);
  EXPECT_EQ(unopened.finish(), test::errnoCode(EACCES));
  EXPECT_FALSE(fs::exists(at("new.gif")));
}

ColorPicture screenFilled(std::uint8_t color) { return filled(kScreenWidth, kScreenHeight, color); }

TEST_F(GifTest, ARecordingKeepsEachChangedFrameForTheTimeItShowedButNotTheTextScreen) {
  const ColorPicture a = screenFilled(1);
  ColorPicture b = a;
  paint(b, 10, 10, 14);
  ColorPicture c = b;
  paint(c, 300, 190, 15);
  ColorPicture d = c;
  paint(d, 0, 0, 4);
  {
    ScreenRecording recording(files::hostFileSystem(), namesFrom("r"));
    // Times are in seconds. A picture's length is known only when a later call or stop ends it, so
    // the delay of each frame is settled afterwards.
    recording.frameShown(10.000, a);
    recording.frameShown(10.017, a);  // unchanged: a shows on
    recording.frameShown(10.500, b);
    recording.frameShown(10.510, c);             // too soon after b: c takes its place
    recording.frameShown(11.000, std::nullopt);  // the text screen: a moment left out
    recording.frameShown(15.000, std::nullopt);
    recording.frameShown(16.000, d);
    EXPECT_FALSE(fs::exists(at("r.gif")));
    EXPECT_FALSE(recording.stop(16.250));
  }
  const DecodedGif gif = decodeGif(at("r.gif"));
  ASSERT_EQ(gif.frames.size(), 3u);
  // Hundredths of a second. a shows from 10.0 to 10.5, which is 50; c takes over b's start and
  // shows from 10.5 to 11.0, again 50; the text screen until 16.0 counts for nothing; d shows
  // until stop at 16.25, which is 25.
  const int delays[] = {50, 50, 25};
  const ColorPicture* shown[] = {&a, &c, &d};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(gif.frames[i].delay, delays[i]) << "frame " << i;
    EXPECT_EQ(gif.frames[i].shown, rgbOf(*shown[i])) << "frame " << i;
  }
}

TEST_F(GifTest, AStillScreenLongerThanOneFrameMayLastGoesOnInUnchangedFrames) {
  ScreenRecording recording(files::hostFileSystem(), namesFrom("still"));
  recording.frameShown(0.0, screenFilled(2));
  // 700 seconds are 70000 hundredths, but a GIF delay has 16 bits and ends at 65535. The other
  // 4465 go to a second frame, one pixel in size because nothing changed.
  EXPECT_FALSE(recording.stop(700.0));
  const DecodedGif gif = decodeGif(at("still.gif"));
  ASSERT_EQ(gif.frames.size(), 2u);
  EXPECT_EQ(gif.frames[0].delay, 65535);
  EXPECT_EQ(gif.frames[1].delay, 70000 - 65535);
  EXPECT_EQ(gif.frames[1].width, 1);
}

TEST_F(GifTest, ARecordingNeverReplacesAFileThatTookItsNameMeanwhileButTakesTheNextFreeOne) {
  ScreenRecording first(files::hostFileSystem(), namesFrom("taken"));
  ScreenRecording second(files::hostFileSystem(), namesFrom("taken"));
  first.frameShown(0.0, screenFilled(2));
  second.frameShown(0.0, screenFilled(3));
  test::writeText(at("taken.gif"), "earlier");
  // Names are settled at stop, not at the start: the recording stopped first finds taken.gif in
  // use and gets number 2, and the other then finds both in use and gets number 3.
  EXPECT_FALSE(second.stop(1.0));
  EXPECT_FALSE(first.stop(1.0));
  EXPECT_EQ(second.path(), at("taken-2.gif"));
  EXPECT_EQ(first.path(), at("taken-3.gif"));
  EXPECT_EQ(test::readText(at("taken.gif")), "earlier");
  EXPECT_EQ(decodeGif(at("taken-2.gif")).frames.at(0).shown, rgbOf(screenFilled(3)));
  EXPECT_EQ(decodeGif(at("taken-3.gif")).frames.at(0).shown, rgbOf(screenFilled(2)));
  EXPECT_EQ(test::treeUnder(at("")),
            (std::set<std::string>{"taken.gif", "taken-2.gif", "taken-3.gif"}));
}

TEST_F(GifTest, ARecordingThatNeverSawTheGraphicsScreenLeavesNoFile) {
  ScreenRecording recording(files::hostFileSystem(), namesFrom("none"));
  recording.frameShown(1.0, std::nullopt);
  // With no picture to save, stop returns an error of its own instead of success, so a caller can
  // tell that no file was made.
  EXPECT_EQ(recording.stop(2.0), std::make_error_code(std::errc::no_message));
  EXPECT_TRUE(fs::is_empty(at("")));
}

}  // namespace
}  // namespace z::pictures
