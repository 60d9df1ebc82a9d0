// Ctrl+F6's recording in the window: started with the screen on show, fed the screens the
// window shows, ended by the key, by z's end, or never started on a text screen.
#include "platform/sdl/window_recorder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "support/picture_reading.h"

namespace z::sdl {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty folder of its own and recorders that write into it. Times are passed in
// as seconds, so no test has to wait. The recorders' naming functions hold a pointer to the
// fixture and must not outlive it.
class WindowRecorderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name keep tests that run at the same time out of each other's folders.
    dir_ = fs::temp_directory_path() /
           ("z-recorder-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The k-th recording's names: z-k.gif, then z-k-2.gif, z-k-3.gif ...
  WindowRecorder recorder() {
    // The counter moves on when the recorder asks for a recording's names, not when it tries
    // another number for the same one.
    return WindowRecorder([this] { return namesFrom("z-" + std::to_string(++named_)); });
  }
  pictures::RecordingNames namesFrom(const std::string& stem) const {
    // The stem is captured by value because the returned function is used after this call has
    // ended.
    return [this, stem](int number) {
      return at(stem + (number == 1 ? "" : "-" + std::to_string(number)) + ".gif");
    };
  }
  // A graphics screen whose first byte sets its four leftmost pixels, two bits each from the top:
  // 0xC0 gives the first pixel value 3, shown in colour 6, and 0x40 gives value 1, in colour 2.
  static present::ScreenSnapshot graphics(std::uint8_t firstByte) {
    present::ScreenSnapshot shown;
    shown.mode = kGraphicsMode;
    shown.pixelColors = {1, 2, 4, 6};
    shown.videoBuffer[0] = firstByte;
    return shown;
  }
  fs::path at(const std::string& name) const { return dir_ / name; }

 private:
  fs::path dir_;
  int named_ = 0;
};

TEST_F(WindowRecorderTest, TheKeyStartsAndStopsARecordingOfTheScreensShown) {
  WindowRecorder recording = recorder();
  // An empty result means the recording started; toggle returns an outcome when it ends one or
  // cannot start it.
  EXPECT_FALSE(recording.toggle(1.0, graphics(0x00)));
  EXPECT_TRUE(recording.recording());
  EXPECT_FALSE(recording.frameShown(1.5, graphics(0xC0)));
  present::ScreenSnapshot text;
  // A text screen ends the frame before it but adds none, and the recording goes on: the seven
  // seconds up to 9.0 appear in no delay.
  EXPECT_FALSE(recording.frameShown(2.0, text));
  EXPECT_FALSE(recording.frameShown(9.0, graphics(0x40)));
  const auto outcome = recording.toggle(9.25, graphics(0x40));
  ASSERT_TRUE(outcome);
  EXPECT_TRUE(outcome->saved);
  EXPECT_EQ(outcome->message, "recording saved to " + at("z-1.gif").string());
  EXPECT_FALSE(recording.recording());

  const test::DecodedGif gif = test::decodeGif(at("z-1.gif"));
  // Delays are in hundredths of a second: 1.0 to 1.5 gives 50, 1.5 to 2.0 gives 50, and 9.0 to
  // 9.25 gives 25.
  ASSERT_EQ(gif.frames.size(), 3u);
  EXPECT_EQ(gif.width, 320);
  EXPECT_EQ(gif.frames[0].delay, 50);
  EXPECT_EQ(gif.frames[1].delay, 50);  // until the text screen came
  EXPECT_EQ(gif.frames[2].delay, 25);
  EXPECT_EQ(gif.frames[1].shown.at(0, 0), 0xAA5500u);  // pixel value 3 in colour 6
  EXPECT_EQ(gif.frames[2].shown.at(0, 0), 0x00AA00u);  // pixel value 1 in colour 2
  EXPECT_EQ(gif.frames[2].shown.at(1, 0), 0x0000AAu);  // the background

  // A second recording gets a name of its own; z's end completes it.
  EXPECT_FALSE(recording.toggle(20.0, graphics(0x00)));
  const auto ended = recording.stop(21.0);
  ASSERT_TRUE(ended);
  EXPECT_TRUE(ended->saved);
  EXPECT_EQ(test::decodeGif(at("z-2.gif")).frames.size(), 1u);
  EXPECT_FALSE(recording.stop(22.0)) << "nothing runs any more";
}

TEST_F(WindowRecorderTest, ARecordingOfTextScreensOnlyLeavesNoFileAndSaysSo) {
  WindowRecorder recording = recorder();
  present::ScreenSnapshot text;
  recording.toggle(1.0, text);
  const auto outcome = recording.toggle(3.0, text);
  ASSERT_TRUE(outcome);
  EXPECT_FALSE(outcome->saved);
  EXPECT_NE(outcome->message.find("nothing recorded"), std::string::npos);
  // An empty name stands for the test's folder itself, which SetUp left empty.
  EXPECT_TRUE(fs::is_empty(at("")));
}

TEST_F(WindowRecorderTest, TwoWindowsRecordingInOneSecondEachKeepTheirOwn) {
  // Both recorders are offered the same names and run at once, so the second has to move on to
  // number 2.
  WindowRecorder first([this] { return namesFrom("z-same-second"); });
  WindowRecorder second([this] { return namesFrom("z-same-second"); });
  first.toggle(1.0, graphics(0x00));
  second.toggle(1.0, graphics(0xC0));
  const auto firstEnd = first.toggle(2.0, graphics(0x00));
  const auto secondEnd = second.toggle(2.0, graphics(0xC0));
  ASSERT_TRUE(firstEnd && secondEnd);
  EXPECT_EQ(firstEnd->message, "recording saved to " + at("z-same-second.gif").string());
  EXPECT_EQ(secondEnd->message, "recording saved to " + at("z-same-second-2.gif").string());
  // The first pixel is that of 0xC0, which went to the second recorder alone, so the files were
  // not mixed up.
  EXPECT_EQ(test::decodeGif(at("z-same-second-2.gif")).frames.at(0).shown.at(0, 0), 0xAA5500u);
}

TEST_F(WindowRecorderTest, AFolderThatCannotBeWrittenRefusesTheRecordingAtItsStart) {
  std::ofstream(at("a-file")) << "in the way";
  fs::create_directories(at("read-only"));
  // Reading and entering stay allowed, but no file can be created inside.
  fs::permissions(at("read-only"), fs::perms::owner_read | fs::perms::owner_exec);
  const bool superuser = ::geteuid() == 0;  // who may write anywhere
  for (const char* folder : {"no-such-folder", "a-file", "read-only"}) {
    // The superuser is not held back by permission bits, so this folder would not refuse the
    // recording.
    if (superuser && std::string_view(folder) == "read-only") continue;
    WindowRecorder recording([&] { return namesFrom(std::string(folder) + "/z"); });
    const auto outcome = recording.toggle(1.0, graphics(0));
    // Here the first toggle already brings an outcome, and the recorder is left idle.
    ASSERT_TRUE(outcome) << folder;
    EXPECT_FALSE(outcome->saved);
    EXPECT_FALSE(recording.recording());
    EXPECT_TRUE(outcome->message.starts_with("no recording: cannot write " +
                                             at(std::string(folder) + "/z.gif").string() + ": "))
        << outcome->message;
  }
  // Write permission is given back before TearDown removes the folder.
  fs::permissions(at("read-only"), fs::perms::owner_all);
}

}  // namespace
}  // namespace z::sdl
