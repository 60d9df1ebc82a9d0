// The fine look over whole runs of the program: the fine grid reduced to the screen's pixels
// draws where the screen draws, in the same colours, and following it changes nothing the
// screen draws; the run's fine picture holds only the colours on show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>

#include "fine/fine_grid.h"
#include "model/program.h"
#include "platform/headless/headless_host.h"
#include "shell/run.h"
#include "z-render/run_picture.h"

namespace z::headless {
namespace {

using VideoBuffer = pictures::VideoBuffer;

HeadlessHost hostFor(std::int64_t steps) {
  return HeadlessHost({}, SimulatedClock(12 * 3600, StepRate{1000, 0}), steps);
}

VideoBuffer screenAlone(i16 seed, std::int64_t steps) {
  HeadlessHost host = hostFor(steps);
  Program program(host, ".");
  runUntilEnd(program, {.seed = seed});
  return program.display.screen.videoBuffer();
}

// Exactly 5 x 6 grid pixels a screen pixel.
constexpr fine::Extent kBlocks{1600, 1200};
constexpr int kBlockWidth = 5;
constexpr int kBlockHeight = 6;

struct Agreement {
  long screenDrawn = 0;      // screen pixels not 0
  long matchedInColour = 0;  // ... whose block holds a grid pixel of their value
  long blocksDrawn = 0;      // blocks holding a grid pixel not 0
  long besideDrawn = 0;      // ... where the screen pixel or a neighbour is not 0
  double recall() const {
    return static_cast<double>(matchedInColour) / static_cast<double>(screenDrawn);
  }
  double precision() const {
    return static_cast<double>(besideDrawn) / static_cast<double>(blocksDrawn);
  }
};

void compare(const Screen& screen, const fine::FineGrid& grid, Agreement& a) {
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      std::set<int> values;
      for (int j = 0; j < kBlockHeight; ++j) {
        for (int i = 0; i < kBlockWidth; ++i) {
          values.insert(grid.pixel(x * kBlockWidth + i, y * kBlockHeight + j));
        }
      }
      const int exact = screen.pixel(x, y);
      if (exact != 0) {
        ++a.screenDrawn;
        if (values.contains(exact)) ++a.matchedInColour;
      }
      if (*values.rbegin() != 0) {
        ++a.blocksDrawn;
        bool beside = false;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) beside = beside || screen.pixel(x + dx, y + dy) != 0;
        }
        if (beside) ++a.besideDrawn;
      }
    }
  }
}

TEST(FineLook, ReducedToScreenPixelsItDrawsWhereTheScreenDrawsOverManySeeds) {
  constexpr std::int64_t kSteps = 400;
  Agreement total;
  double leastRecall = 1;
  double leastPrecision = 1;
  for (int seed = -80; seed < 80; ++seed) {
    HeadlessHost host = hostFor(kSteps);
    Program program(host, ".");
    fine::FineGrid grid(kBlocks);
    program.display.screen.setDrawingFollower(&grid);
    runUntilEnd(program, {.seed = static_cast<i16>(seed)});
    program.display.screen.setDrawingFollower(nullptr);
    Agreement run;
    compare(program.display.screen, grid, run);
    // Where erasing draws other lines than the generation's own (drawing mode 3 joins the
    // dots' new places to old ones), its lines cut more of the coarse screen's pixels than
    // of the finer lines: such runs keep noticeably more on the grid.
    EXPECT_GE(run.recall(), 0.9) << "seed " << seed;
    EXPECT_GE(run.precision(), 0.4) << "seed " << seed;
    leastRecall = std::min(leastRecall, run.recall());
    leastPrecision = std::min(leastPrecision, run.precision());
    // Followed or not, the screen draws the same.
    EXPECT_EQ(program.display.screen.videoBuffer(), screenAlone(static_cast<i16>(seed), kSteps))
        << "seed " << seed;
    total.screenDrawn += run.screenDrawn;
    total.matchedInColour += run.matchedInColour;
    total.blocksDrawn += run.blocksDrawn;
    total.besideDrawn += run.besideDrawn;
  }
  std::printf(
      "screen pixels matched in colour %.4f (least %.4f), drawn blocks beside drawn pixels "
      "%.4f (least %.4f)\n",
      total.recall(), leastRecall, total.precision(), leastPrecision);
  EXPECT_GE(total.recall(), 0.99);
  EXPECT_GE(total.precision(), 0.97);
}

TEST(FineLook, TheRunsPictureHoldsOnlyTheColoursOnShowWithTheBackgroundAround) {
  RunOptions options;
  options.look = Look::Fine;
  options.size = {1920, 1080};
  for (const i16 seed : {i16{3}, i16{-200}, i16{7777}}) {
    HeadlessHost host = hostFor(300);
    Program program(host, ".");
    Screen& screen = program.display.screen;
    RunPicture picture(options, screen);
    screen.setDrawingFollower(picture.fineGrid());
    runUntilEnd(program, {.seed = seed});
    screen.setDrawingFollower(nullptr);
    const pictures::ColorPicture shown = picture.picture();
    ASSERT_EQ(shown.width, 1920);
    ASSERT_EQ(shown.height, 1080);
    EXPECT_EQ(picture.scale(), pictures::PixelScale{});
    const std::array<int, 4> onShow = screen.pixelColors();
    const std::set<int> allowed(onShow.begin(), onShow.end());
    const std::set<int> used(shown.colors.begin(), shown.colors.end());
    EXPECT_TRUE(std::includes(allowed.begin(), allowed.end(), used.begin(), used.end()))
        << "seed " << seed;
    EXPECT_GT(used.size(), 1u) << "seed " << seed;
    // The bars beside the 4:3 picture, 240 pixels each, show the background.
    for (const int x : {0, 239, 1680, 1919}) {
      for (const int y : {0, 540, 1079}) EXPECT_EQ(shown.at(x, y), onShow[0]);
    }
    screen.setScreenMode(kTextMode);
    const pictures::ColorPicture gone = picture.picture();
    EXPECT_EQ(std::set<int>(gone.colors.begin(), gone.colors.end()), std::set<int>{onShow[0]});
  }
}

}  // namespace
}  // namespace z::headless
