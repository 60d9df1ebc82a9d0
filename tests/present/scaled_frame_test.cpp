// A picture brought up to date only where the screen changed ends exactly as the picture of
// the last screen drawn whole: the program runs headless, a frame exchange hands a snapshot
// over now and then (the ones captured in between are never taken, so their changes must
// add up), and each time only the parts of the drawable area that changed are drawn.
#include "present/scaled_frame.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "headless/watched_machine.h"
#include "model/program.h"
#include "platform/headless/headless_host.h"
#include "present/frame_exchange.h"
#include "shell/run.h"

namespace z::present {
namespace {

using cli::ScaleMode;

// The headless machine, with a frame drawn from the changes at every `every`-th present.
class ChangesOnlyHost final : public test::WatchedMachine {
 public:
  ChangesOnlyHost(headless::HeadlessHost& machine, ScaleMode mode, Extent drawable, int every)
      : WatchedMachine(machine),
        drawable_(drawable),
        picture_(mode),
        pixels_(static_cast<std::size_t>(drawable.width * drawable.height), 0x12345678u),
        every_(every) {}

  void present(const Screen& screen) override {
    exchange_.request();
    exchange_.offer(screen);
    if (++presents_ % every_ == 0) show();
  }
  void show() {
    exchange_.takeLatest(shown_, seen_, changes_);
    std::size_t drawn = 0;
    for (const Placement& area : picture_.update(shown_, false, changes_, drawable_)) {
      picture_.draw(area, pixels_.data() + area.y * drawable_.width + area.x, drawable_.width);
      drawn += static_cast<std::size_t>(area.width) * static_cast<std::size_t>(area.height);
    }
    ++frames_;
    if (drawn < pixels_.size()) ++partFrames_;
  }
  const std::vector<std::uint32_t>& pixels() const { return pixels_; }
  const ScreenSnapshot& shown() const { return shown_; }
  int frames() const { return frames_; }
  // Frames that drew less than the whole area.
  int partFrames() const { return partFrames_; }

 private:
  Extent drawable_;
  FrameExchange exchange_;
  ScreenSnapshot shown_;
  std::uint64_t seen_ = 0;
  ScreenChanges changes_;
  ScaledFrame picture_;
  std::vector<std::uint32_t> pixels_;
  int every_;
  int presents_ = 0;
  int frames_ = 0;
  int partFrames_ = 0;
};

struct ChangesOnlyRun {
  const char* name;
  int seed;
  int steps;
  const char* keys;
  ScaleMode mode;
  Extent drawable;
  int every;
};

void PrintTo(const ChangesOnlyRun& run, std::ostream* out) { *out << run.name; }

class ChangesOnlyPicture : public ::testing::TestWithParam<ChangesOnlyRun> {};

TEST_P(ChangesOnlyPicture, EndsOnThePictureOfTheWholeScreen) {
  const ChangesOnlyRun& run = GetParam();
  headless::HeadlessHost machine(headless::parseKeyScript(run.keys),
                                 headless::SimulatedClock(12 * 3600, {}), run.steps);
  ChangesOnlyHost host(machine, run.mode, run.drawable, run.every);
  Program program(host, ".");  // no key of these runs reads or writes a file
  runUntilEnd(program, {.seed = static_cast<i16>(run.seed)});
  host.present(program.display.screen);  // the last screen, as the next frame shows it
  host.show();
  ASSERT_EQ(host.shown().videoBuffer, program.display.screen.videoBuffer());

  ScaledFrame whole(run.mode);
  ScreenChanges everything;
  std::vector<std::uint32_t> expected(host.pixels().size());
  for (const Placement& area : whole.update(host.shown(), false, everything, run.drawable)) {
    whole.draw(area, expected.data() + area.y * run.drawable.width + area.x, run.drawable.width);
  }
  const auto differing = std::mismatch(expected.begin(), expected.end(), host.pixels().begin());
  EXPECT_EQ(differing.first, expected.end())
      << "first difference at pixel " << (differing.first - expected.begin());
  // Most frames drew only their changes.
  EXPECT_GT(host.partFrames(), host.frames() / 2);
}

INSTANTIATE_TEST_SUITE_P(
    SeedsKeysAndScalings, ChangesOnlyPicture,
    ::testing::Values(
        ChangesOnlyRun{"Seed5SharpAt1366x768", 5, 2500, "", ScaleMode::Sharp, {1366, 768}, 7},
        ChangesOnlyRun{
            "Seed29SharpAt1000x1000EveryStep", 29, 1200, "", ScaleMode::Sharp, {1000, 1000}, 1},
        ChangesOnlyRun{"PaletteBackgroundAndClearIntegerAt1280x960",
                       7,
                       3000,
                       "500 p\n900 b\n1500 c\n2200 p\n",
                       ScaleMode::Integer,
                       {1280, 960},
                       13},
        ChangesOnlyRun{"ThirdPaletteNearestAt1919x1079",
                       11,
                       4000,
                       "10 k\n20 p\n30 p\n",
                       ScaleMode::Nearest,
                       {1919, 1079},
                       5},
        ChangesOnlyRun{"TailorScreenAndBackSharpAt700x500",
                       3,
                       900,
                       "300 t\n301 esc\n",
                       ScaleMode::Sharp,
                       {700, 500},
                       3}),
    [](const ::testing::TestParamInfo<ChangesOnlyRun>& test) {
      return std::string(test.param.name);
    });

}  // namespace
}  // namespace z::present
