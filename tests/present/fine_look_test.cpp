#include "present/fine_look.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "present/frame_painter.h"

namespace z::present {
namespace {

class IgnoredErrors : public ErrorSink {
 public:
  void raise(std::int16_t, std::int16_t) override {}
};

// The program's screen with the fine look following it, and the front end's picture of it.
class FineLookTest : public testing::Test {
 protected:
  static constexpr std::array<int, 4> kColors{1, 10, 12, 14};

  void SetUp() override { screen.setScreenMode(kGraphicsMode); }

  // The front end's turn: asks, lets the program hand over (unless `offered` is false), and
  // paints.
  FineLook::Painted frame(fine::Extent output, bool everything = false,
                          const std::array<int, 4>& colors = kColors, bool offered = true) {
    look.request();
    if (offered) look.offer();
    if (shown.size() != static_cast<std::size_t>(output.width * output.height)) {
      shown.assign(static_cast<std::size_t>(output.width * output.height), 0);
    }
    drawnArea = 0;
    return look.paint(
        output, colors, everything, [&](const fine::Rectangle& area, const FinePixels& pixels) {
          drawnArea += area.width * area.height;
          pixels.write(area, shown.data() + area.y * output.width + area.x, output.width);
        });
  }

  // The picture a grid following the same screen from the start shows at `output`; what
  // `before` draws is there first, as the screen's blocks.
  static std::vector<std::uint32_t> expected(fine::Extent output,
                                             const std::function<void(Screen&)>& drawing,
                                             const std::function<void(Screen&)>& before = {}) {
    IgnoredErrors errors;
    Screen screen(errors);
    screen.setScreenMode(kGraphicsMode);
    fine::FineGrid grid(output);
    if (before) {
      before(screen);
      grid.drawBlocks(screen.videoBuffer());
    }
    screen.setDrawingFollower(&grid);
    drawing(screen);
    std::vector<std::uint32_t> picture(static_cast<std::size_t>(output.width * output.height));
    std::array<std::uint32_t, 4> pixels{};
    for (std::size_t v = 0; v < 4; ++v) pixels[v] = framePixel(kColors[v]);
    FinePixels(grid.geometry(), grid.pixels(), pixels)
        .write({0, 0, output.width, output.height}, picture.data(), output.width);
    return picture;
  }

  static void firstFigures(Screen& s) {
    s.drawLine(10, 10, 300, 190, 1);
    s.drawBox(40, 30, 90, 70, 2);
  }
  static void moreFigures(Screen& s) {
    s.drawCircle(160, 100, 40, 3);
    s.drawLine(0, 199, 319, 0, 0);  // erasing across the others
  }

  IgnoredErrors errors;
  Screen screen{errors};
  FineLook look;
  std::vector<std::uint32_t> shown;
  int drawnArea = 0;
};

TEST_F(FineLookTest, TheFrontEndShowsTheFollowingGridDrawingOnlyTheTilesThatChanged) {
  const fine::Extent output{800, 480};  // 640 x 480 grid, black bars of 80
  look.watch(screen, true);
  firstFigures(screen);
  look.show(output);
  EXPECT_EQ(frame(output), FineLook::Painted::Drawn);
  EXPECT_EQ(drawnArea, 800 * 480);  // a new grid is shown whole
  EXPECT_EQ(shown, expected(output, firstFigures));
  EXPECT_EQ(frame(output), FineLook::Painted::Unchanged);

  screen.setPixel(160, 100, 3);
  EXPECT_EQ(frame(output), FineLook::Painted::Drawn);
  EXPECT_EQ(drawnArea, FineLook::kTileWidth * FineLook::kTileHeight);
  moreFigures(screen);
  EXPECT_EQ(frame(output), FineLook::Painted::Drawn);
  EXPECT_LT(drawnArea, 640 * 480 / 2);  // a slanting line's tiles, not its bounds
  EXPECT_EQ(shown, expected(output, [](Screen& s) {
              firstFigures(s);
              s.setPixel(160, 100, 3);
              moreFigures(s);
            }));

  // New colours (palette, background, drift) show every pixel anew; bars stay black.
  constexpr std::array<int, 4> other{4, 3, 5, 15};
  EXPECT_EQ(frame(output, false, other), FineLook::Painted::Drawn);
  EXPECT_EQ(drawnArea, 800 * 480);
  EXPECT_EQ(shown[0], framePixel(0));
  EXPECT_EQ(shown[80], framePixel(4));
}

TEST_F(FineLookTest, ANewSizeOrAReturnFromTheExactLookDrawsEverythingAgainFromTheCallsKept) {
  look.watch(screen, true);
  firstFigures(screen);
  look.show(fine::Extent{640, 480});
  ASSERT_EQ(frame({640, 480}), FineLook::Painted::Drawn);

  const fine::Extent bigger{1024, 768};
  look.show(bigger);
  EXPECT_EQ(frame({640, 480}), FineLook::Painted::NotReady);
  EXPECT_EQ(frame(bigger), FineLook::Painted::Drawn);
  EXPECT_EQ(shown, expected(bigger, firstFigures));

  look.show(std::nullopt);  // the exact look: nothing fine to show, the calls still kept
  EXPECT_EQ(frame(bigger), FineLook::Painted::NotReady);
  moreFigures(screen);
  look.show(bigger);
  EXPECT_EQ(frame(bigger), FineLook::Painted::Drawn);
  EXPECT_EQ(shown, expected(bigger, [](Screen& s) {
              firstFigures(s);
              moreFigures(s);
            }));

  // A size the grid cannot have is the exact look.
  look.show(fine::Extent{100, 100});
  EXPECT_EQ(frame({100, 100}), FineLook::Painted::NotReady);
}

TEST_F(FineLookTest, DrawingBeforeTheFineLookWasAskedForShowsAsTheScreensBlocks) {
  look.watch(screen, false);
  screen.setPixel(3, 4, 2);
  look.show(fine::Extent{640, 400});  // 533 x 400 grid: uneven blocks
  ASSERT_EQ(frame({640, 400}), FineLook::Painted::Drawn);
  const int left = (640 - 533) / 2;
  const auto at = [&](int x, int y) { return shown[static_cast<std::size_t>(y * 640 + x)]; };
  EXPECT_EQ(at(left + 3 * 533 / 320, 4 * 2), framePixel(kColors[2]));
  EXPECT_EQ(at(left + 4 * 533 / 320 - 1, 5 * 2 - 1), framePixel(kColors[2]));
  EXPECT_EQ(at(left + 4 * 533 / 320, 4 * 2), framePixel(kColors[0]));

  // From then on the figures are fine, and the blocks stay under them after a new size.
  screen.drawLine(0, 100, 319, 100, 3);
  look.show(fine::Extent{800, 600});
  ASSERT_EQ(frame({800, 600}), FineLook::Painted::Drawn);
  EXPECT_EQ(shown, expected(
                       {800, 600}, [](Screen& s) { s.drawLine(0, 100, 319, 100, 3); },
                       [](Screen& s) { s.setPixel(3, 4, 2); }));
}

TEST_F(FineLookTest, TheProgramNeverWaitsForAPaintingFrontEndAndHandsOverBeforeItWaits) {
  const fine::Extent output{640, 480};
  look.watch(screen, true);
  look.show(output);
  ASSERT_EQ(frame(output), FineLook::Painted::Drawn);
  look.request();
  look.paint(output, kColors, true, [&](const fine::Rectangle&, const FinePixels&) {
    // The program thread's present while the front end holds the copy returns at once.
    std::thread program([&] {
      screen.drawLine(0, 0, 319, 199, 1);
      look.offer();
    });
    program.join();
  });
  // No present comes while the program waits for its next step: it settles first.
  EXPECT_EQ(frame(output, false, kColors, false), FineLook::Painted::Unchanged);
  look.settle();  // the front end's request still stands
  EXPECT_EQ(frame(output, false, kColors, false), FineLook::Painted::Drawn);
  EXPECT_EQ(shown, expected(output, [](Screen& s) { s.drawLine(0, 0, 319, 199, 1); }));
}

}  // namespace
}  // namespace z::present
