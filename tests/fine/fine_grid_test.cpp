// The fine grid against the screen it follows: its geometry and pen at several sizes, erasing,
// clamping and clipping as the screen does them, and the rectangles it reports as changed.
#include "fine/fine_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "display/screen_test_support.h"

namespace z::fine {
namespace {

// A screen with a fine grid attached as its drawing follower. Tests draw on the screen only and
// then inspect the grid, so what they see is what the screen passed on.
struct FollowedScreen : test::GraphicsScreen {
  explicit FollowedScreen(Extent size) : grid(size) { screen.setDrawingFollower(&grid); }
  // The grid is a member of this struct and is destroyed before the screen in the base. Detaching
  // it first keeps the screen from holding a pointer to a grid that is gone.
  ~FollowedScreen() { screen.setDrawingFollower(nullptr); }
  // Copying is ruled out because a copied screen could still point to the grid of the original.
  FollowedScreen(const FollowedScreen&) = delete;
  FollowedScreen& operator=(const FollowedScreen&) = delete;
  FineGrid grid;

  // The background counts as a value too, so an empty grid gives {0} and not an empty set.
  std::set<int> valuesDrawn() const { return {grid.pixels().begin(), grid.pixels().end()}; }
};

TEST(FineGeometry, TheGridIsTheLargest4To3RectangleCentredWithAPenAPixelPer1000Rows) {
  // The width is 4/3 of the height, rounded to the nearest pixel: 200 rows give 266.67, so 267,
  // and the margin (320 - 267) / 2 is cut to 26. The pen is the grid's own rows over 1000, rounded
  // and at least 1. That is why 1000 x 4800, whose grid has only 750 rows, gets a pen of 1 while
  // 7680 x 4800 gets 5.
  const struct {
    Extent output;
    Extent grid;
    int left;
    int top;
    int lineWidth;
  } cases[] = {
      {{320, 200}, {267, 200}, 26, 0, 1},      {{1600, 1200}, {1600, 1200}, 0, 0, 1},
      {{1920, 1080}, {1440, 1080}, 240, 0, 1}, {{3840, 2160}, {2880, 2160}, 480, 0, 2},
      {{2560, 1600}, {2133, 1600}, 213, 0, 2}, {{7680, 4800}, {6400, 4800}, 640, 0, 5},
      {{1000, 4800}, {1000, 750}, 0, 2025, 1}, {{4000, 3000}, {4000, 3000}, 0, 0, 3},
      {{3000, 2499}, {3000, 2250}, 0, 124, 2},
  };
  for (const auto& c : cases) {
    const FineGeometry g(c.output);
    const std::string at = std::to_string(c.output.width) + "x" + std::to_string(c.output.height);
    EXPECT_EQ(g.grid(), c.grid) << at;
    EXPECT_EQ(g.left(), c.left) << at;
    EXPECT_EQ(g.top(), c.top) << at;
    EXPECT_EQ(g.lineWidth(), c.lineWidth) << at;
  }
}

TEST(FineGeometry, ScreenPixelsKeepTheirOrderAndPlaceAndThePenStaysOnTheGridAtTheEdges) {
  for (const Extent size : {Extent{320, 200}, Extent{1920, 1080}, Extent{7680, 4800}}) {
    const FineGeometry g(size);
    // Being equal to the larger of 0 and itself simply means that the position is not negative.
    EXPECT_EQ(g.penX(0), std::max<std::int64_t>(0, g.penX(0)));
    EXPECT_EQ(g.penY(0), std::max<std::int64_t>(0, g.penY(0)));
    // A pen position is the pen's first column or row, so the pen's width is added to find where
    // it ends.
    EXPECT_LE(g.penX(kScreenWidth - 1) + g.lineWidth(), g.grid().width);
    EXPECT_LE(g.penY(kScreenHeight - 1) + g.lineWidth(), g.grid().height);
    // Equal neighbours are allowed: at 320 x 200 the grid is only 267 columns wide, so some of the
    // 320 screen columns have to share one.
    for (int x = 1; x < kScreenWidth; ++x) EXPECT_LE(g.penX(x - 1), g.penX(x));
    // The pen of pixel x lies within the span that pixel x covers on the grid.
    const std::int64_t spanStart = std::int64_t{160} * g.grid().width / kScreenWidth;
    // At 1920 x 1080 the grid is 1440 wide, so pixel 160 covers columns 720 to 724 and the pen has
    // to reach into that span.
    EXPECT_GE(g.penX(160) + g.lineWidth(), spanStart);
    EXPECT_LE(g.penX(160), (std::int64_t{161} * g.grid().width) / kScreenWidth);
  }
}

// Rows or columns of the grid that hold a pixel of value 3 across the given grid column/row.
int thickness(const FineGrid& grid, bool alongRow, int at) {
  const Extent size = grid.geometry().grid();
  int count = 0;
  // With alongRow set, the count goes down column "at" and so measures a horizontal line;
  // otherwise it goes along row "at" and measures a vertical one.
  const int span = alongRow ? size.height : size.width;
  for (int i = 0; i < span; ++i) {
    if ((alongRow ? grid.pixel(at, i) : grid.pixel(i, at)) == 3) ++count;
  }
  return count;
}

TEST(FineGrid, LinesArePenWideAndPointsThePensSquareAtEverySize) {
  for (const Extent size : {Extent{1600, 1200}, Extent{3840, 2160}, Extent{7680, 4800}}) {
    FollowedScreen across(size);
    across.screen.drawLine(10, 100, 300, 100, 3);
    const int pen = across.grid.geometry().lineWidth();
    // The middle column of the grid matches screen column 160, well inside the line from 10 to
    // 300, so the ends of the line do not affect the count.
    EXPECT_EQ(thickness(across.grid, true, across.grid.geometry().grid().width / 2), pen);

    FollowedScreen down(size);
    down.screen.drawLine(160, 10, 160, 190, 3);
    EXPECT_EQ(thickness(down.grid, false, down.grid.geometry().grid().height / 2), pen);

    FollowedScreen point(size);
    point.screen.setPixel(40, 50, 3);
    const auto lit = std::count(point.grid.pixels().begin(), point.grid.pixels().end(), 3);
    // A pen of 2 lights 4 grid pixels and a pen of 5 lights 25. Counting over the whole grid also
    // catches stray pixels elsewhere.
    EXPECT_EQ(lit, pen * pen) << size.width;
    EXPECT_EQ(point.grid.pixel(static_cast<int>(point.grid.geometry().penX(40)),
                               static_cast<int>(point.grid.geometry().penY(50))),
              3);
  }
}

// Figures of every kind, each drawn as fn(screen, colour).
using Figure = std::function<void(Screen&, int)>;
const std::vector<Figure>& everyKindOfFigure() {
  static const std::vector<Figure> figures = {
      [](Screen& s, int c) { s.drawLine(5, 7, 300, 20, c); },
      [](Screen& s, int c) { s.drawLine(300, 190, 5, 20, c); },
      [](Screen& s, int c) { s.drawLine(100, 5, 110, 195, c); },
      [](Screen& s, int c) { s.drawLine(110, 195, 100, 5, c); },
      [](Screen& s, int c) { s.drawLine(-40, -30, 400, 250, c); },  // clamped to the corners
      [](Screen& s, int c) { s.drawLine(7, 9, 7, 9, c); },
      [](Screen& s, int c) { s.drawLineAndMirror(20, 30, 90, 60, 170, 140, c, c); },
      [](Screen& s, int c) { s.drawBox(250, 180, 30, 40, c); },
      [](Screen& s, int c) { s.drawBox(-10, 150, 500, 400, c); },
      [](Screen& s, int c) { s.drawCircle(160, 100, 60, c); },
      [](Screen& s, int c) { s.drawCircle(0, 199, 90, c); },    // mostly off the screen
      [](Screen& s, int c) { s.drawCircle(-500, 50, 40, c); },  // wholly off the screen
      [](Screen& s, int c) { s.drawCircle(30, 30, 0, c); },
      [](Screen& s, int c) { s.setPixel(0, 0, c); },
      [](Screen& s, int c) { s.setPixel(319, 199, c); },
  };
  return figures;
}

TEST(FineGrid, DrawingEveryFigureAgainInTheBackgroundLeavesNoTrace) {
  for (const Extent size : {Extent{320, 200}, Extent{1920, 1080}, Extent{3840, 2160}}) {
    FollowedScreen s(size);
    for (const Figure& figure : everyKindOfFigure()) figure(s.screen, 2);
    // This check comes first because the erasing below would prove nothing if the figures had not
    // been drawn on the grid.
    EXPECT_EQ(s.valuesDrawn(), (std::set<int>{0, 2})) << size.width;
    // Erasing is just drawing in colour 0, so each figure has to cover the same grid pixels as
    // before. A line that came out even one pixel different the second time would leave some of
    // value 2 behind.
    for (const Figure& figure : everyKindOfFigure()) figure(s.screen, 0);
    EXPECT_EQ(s.valuesDrawn(), std::set<int>{0}) << size.width;
    EXPECT_TRUE(test::litPixels(s.screen).empty());
  }
}

TEST(FineGrid, TakesTheScreensColourRuleClearingAndModeSwitch) {
  FollowedScreen s({1600, 1200});
  s.screen.drawLine(0, 0, 100, 0, 1);
  s.screen.drawLine(0, 10, 100, 10, 300);  // refused: nothing drawn
  s.screen.drawLine(0, 20, 100, 20, 7);    // keeps the last drawing colour
  s.screen.drawLine(0, 30, 100, 30, -1);   // colour 3
  const FineGeometry& g = s.grid.geometry();
  // Looks up the grid pixel at the pen's corner for a screen position. The checks below use column
  // 50, halfway along each line.
  const auto at = [&](int x, int y) {
    return s.grid.pixel(static_cast<int>(g.penX(x)), static_cast<int>(g.penY(y)));
  };
  EXPECT_EQ(at(50, 0), 1);
  EXPECT_EQ(at(50, 10), 0);
  EXPECT_EQ(at(50, 20), 1);
  EXPECT_EQ(at(50, 30), 3);
  s.screen.clearScreen();
  EXPECT_EQ(s.valuesDrawn(), std::set<int>{0});
  // Something has to be on the grid again, or the switch to text mode would have nothing to
  // preserve.
  s.screen.drawLine(0, 0, 100, 0, 2);
  s.screen.setScreenMode(kTextMode);  // the picture stays until graphics mode clears it
  EXPECT_EQ(at(50, 0), 2);
  s.screen.setScreenMode(kGraphicsMode);
  EXPECT_EQ(s.valuesDrawn(), std::set<int>{0});
}

TEST(FineGrid, EveryChangedPixelLiesInARectangleItReports) {
  FollowedScreen s({1920, 1080});
  // Drops whatever was reported during set-up, so the first round answers for its own figures
  // only.
  s.grid.takeChanged();
  // The number of figures starts at one and climbs in steps of half the limit, up to at most six
  // beyond it. This tries the list both nearly empty and under pressure, where areas must be
  // combined without losing a changed pixel.
  for (std::size_t n = 1; n <= FineGrid::kMostChanged + 6; n += FineGrid::kMostChanged / 2) {
    const std::vector<std::uint8_t> before(s.grid.pixels().begin(), s.grid.pixels().end());
    for (std::size_t i = 0; i < n; ++i) {
      const Figure& figure = everyKindOfFigure()[i % everyKindOfFigure().size()];
      // The colours cycle through 1, 2 and 3 and never reach the background, so every call draws.
      figure(s.screen, 1 + static_cast<int>(i % 3));
    }
    // Taking the list also empties it, so each round sees only the changes made since the previous
    // one.
    const std::vector<Rectangle> changed = s.grid.takeChanged();
    EXPECT_LE(changed.size(), FineGrid::kMostChanged);
    const Extent grid = s.grid.geometry().grid();
    int outside = 0;
    for (int y = 0; y < grid.height; ++y) {
      for (int x = 0; x < grid.width; ++x) {
        const auto i = static_cast<std::size_t>(y) * static_cast<std::size_t>(grid.width) +
                       static_cast<std::size_t>(x);
        // The rule goes one way only: a pixel that changed must be covered, but a rectangle may
        // also cover pixels that kept their value.
        if (before[i] == s.grid.pixels()[i]) continue;
        const bool inside = std::any_of(changed.begin(), changed.end(), [&](const Rectangle& r) {
          // The right and bottom edges are exclusive: a rectangle at x = 10 with width 5 covers
          // columns 10 to 14.
          return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
        });
        if (!inside) ++outside;
      }
    }
    EXPECT_EQ(outside, 0) << n << " figures";
    for (const Rectangle& r : changed) {
      // Clipping has to happen before the report, so that code copying a rectangle stays within
      // the pixel array even for figures drawn partly off the screen.
      EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= grid.width &&
                  r.y + r.height <= grid.height);
    }
  }
  EXPECT_TRUE(s.grid.takeChanged().empty());
  // Clearing is reported as one rectangle over the whole grid, here 1440 x 1080 from the top left
  // corner, rather than as the areas that had been drawn on.
  s.screen.clearScreen();
  EXPECT_EQ(s.grid.takeChanged(), (std::vector<Rectangle>{{0, 0, s.grid.geometry().grid().width,
                                                           s.grid.geometry().grid().height}}));
}

}  // namespace
}  // namespace z::fine
