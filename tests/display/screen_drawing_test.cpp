#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <vector>

#include "display/video_layout.h"
#include "screen_test_support.h"

namespace z::test {
namespace {

class ScreenDrawing : public ::testing::Test {
 protected:
  GraphicsScreen g;
  Screen& screen = g.screen;
};

TEST_F(ScreenDrawing, LineFollowsTheMajorAxisWithHalfStartError) {
  screen.drawLine(0, 0, 10, 3, 1);
  const PointSet expected{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2},
                          {6, 2}, {7, 2}, {8, 2}, {9, 3}, {10, 3}};
  EXPECT_EQ(litPixels(screen), expected);
}

TEST_F(ScreenDrawing, LineDrawnBackwardsStepsTowardsItsEnd) {
  // From the other end the error pattern starts there, so the pixels differ in the middle.
  screen.drawLine(10, 3, 0, 0, 1);
  const PointSet expected{{10, 3}, {9, 3}, {8, 2}, {7, 2}, {6, 2}, {5, 1},
                          {4, 1},  {3, 1}, {2, 1}, {1, 0}, {0, 0}};
  EXPECT_EQ(litPixels(screen), expected);
}

TEST_F(ScreenDrawing, EqualLengthsGiveAClearDiagonal) {
  // M = m = 2: the minor step comes at every pixel.
  screen.drawLine(5, 5, 7, 3, 2);
  EXPECT_EQ(litPixels(screen), (PointSet{{5, 5}, {6, 4}, {7, 3}}));
}

TEST_F(ScreenDrawing, SteepLineStepsXAsMinorAxis) {
  screen.drawLine(0, 0, 3, 10, 1);
  const PointSet expected{{0, 0}, {0, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 5},
                          {2, 6}, {2, 7}, {2, 8}, {3, 9}, {3, 10}};
  EXPECT_EQ(litPixels(screen), expected);
}

TEST_F(ScreenDrawing, LineWithEqualEndPointsDrawsOnePixel) {
  screen.drawLine(17, 23, 17, 23, 2);
  EXPECT_EQ(litPixels(screen), (PointSet{{17, 23}}));
  EXPECT_EQ(screen.pixel(17, 23), 2);
}

// Lines drawn while the screen records its pixels take the plain point-by-point stepper; the
// unrecorded ones take the fast loops. Both must store exactly the same bytes, in every
// direction, at every slope and from every pixel position within a byte.
TEST_F(ScreenDrawing, FastLinesStoreWhatThePlainStepperStores) {
  DrawingTrace trace;
  GraphicsScreen recorded;
  recorded.screen.setDrawingTrace(&trace);
  int color = 0;
  int mismatches = 0;
  const auto both = [&](int x1, int y1, int x2, int y2) {
    color = color % 3 + 1;
    screen.drawLine(x1, y1, x2, y2, color);
    recorded.screen.drawLine(x1, y1, x2, y2, color);
    if (screen.videoBuffer() != recorded.screen.videoBuffer() && ++mismatches <= 3) {
      ADD_FAILURE() << "line (" << x1 << "," << y1 << ")-(" << x2 << "," << y2 << ")";
      screen.clearScreen();
      recorded.screen.clearScreen();
    }
  };
  for (int phase = 0; phase < 4; ++phase) {
    // From a centre to every point of a square around it: every slope and octant, both
    // diagonals and the ties between major and minor length.
    const int cx = 160 + phase;
    const int cy = 100 + phase;
    for (int d = -23; d <= 23; ++d) {
      for (const auto& [dx, dy] : {std::pair{d, -23}, {d, 23}, {-23, d}, {23, d}}) {
        both(cx, cy, cx + dx, cy + dy);
        both(cx + dx, cy + dy, cx, cy);
      }
    }
    // Long lines to the corners and edges, over many bytes and both row banks.
    for (const auto& [x, y] : {std::pair{0, 0}, {319, 0}, {0, 199}, {319, 199}, {phase, 1}}) {
      both(cx, cy, x, y);
      both(x, y, cx + 37, cy - 11);
    }
    both(phase, 7 + phase, 319 - phase, 8 + phase);
    both(319 - phase, 190, phase, 191 - phase);
  }
  EXPECT_EQ(mismatches, 0);
  EXPECT_FALSE(trace.pixels.empty());
}

// A line drawn with its mirror image stores what the two lines store drawn one after the
// other, on a picture that already has pixels in every colour: lines of every slope, crossing
// the mirror row or apart from it, in one colour and in two (where a steep line and its image
// can share a point at different steps), and pairs that must fall back to two calls (clamped
// ends, a second line that is no mirror image, refused colours).
TEST_F(ScreenDrawing, LineAndMirrorStoreWhatTheTwoLinesStore) {
  GraphicsScreen oneByOne;
  Screen& reference = oneByOne.screen;
  int mismatches = 0;
  const auto check = [&](int x1, int y1, int x2, int y2, int m1, int m2, int c1, int c2) {
    screen.drawLineAndMirror(x1, y1, x2, y2, m1, m2, c1, c2);
    reference.drawLine(x1, y1, x2, y2, c1);
    reference.drawLine(x1, m1, x2, m2, c2);
    const bool same = screen.videoBuffer() == reference.videoBuffer() &&
                      screen.revision() == reference.revision() &&
                      screen.drawingColor() == reference.drawingColor() &&
                      g.errors.errors.size() == oneByOne.errors.errors.size();
    if (!same && ++mismatches <= 3) {
      ADD_FAILURE() << "(" << x1 << "," << y1 << ")-(" << x2 << "," << y2 << ") mirrored to rows "
                    << m1 << ", " << m2 << " in colours " << c1 << ", " << c2;
    }
  };
  for (Screen* s : {&screen, &reference}) {
    for (int y = 0; y < kScreenHeight; y += 3) s->drawLine(0, y, kScreenWidth - 1, y, y % 4);
  }
  const std::pair<int, int> colorPairs[] = {{1, 1}, {2, 3}, {3, 0}, {0, 2}};
  int turn = 0;
  for (const int sum : {200, 201, 150}) {
    // From a point near the mirror row to every point of a square around it.
    const int cx = 160 + sum % 4;
    const int cy = sum / 2 - 3;
    for (int d = -21; d <= 21; d += 2) {
      for (const auto& [dx, dy] : {std::pair{d, -21}, {d, 21}, {-21, d}, {21, d}}) {
        const auto [c1, c2] = colorPairs[turn++ % 4];
        check(cx, cy, cx + dx, cy + dy, sum - cy, sum - cy - dy, c1, c2);
      }
    }
  }
  check(300, 10, 330, 20, 189, 179, 1, 2);  // clamped
  check(10, 10, 40, 60, 100, 40, 1, 2);     // no mirror image
  check(10, 10, 40, 60, 190, 140, 256, 2);  // the first colour refused
  check(10, 10, 40, 60, 190, 140, -1, 7);   // 3, then kept
  EXPECT_EQ(mismatches, 0);
  EXPECT_EQ(g.errors.errors.size(), 1u);
}

// Every kind of call, recorded, stores what it stores unrecorded and is listed once in the
// trace: lines and boxes with their ends clamped, circles with their radius, and no entry for
// a pixel off the screen.
TEST_F(ScreenDrawing, RecordedCallsStoreWhatUnrecordedOnesStoreAndAreListedOnce) {
  DrawingTrace trace;
  GraphicsScreen recorded;
  recorded.screen.setDrawingTrace(&trace);
  for (Screen* s : {&screen, &recorded.screen}) {
    s->setPixel(3, 4, 1);
    s->setPixel(400, 4, 2);
    s->drawLine(-10, 5, 50, 60, 2);
    s->drawBox(10, 20, 330, 40, 3);
    s->drawCircle(100, 100, 30, 1);
  }
  EXPECT_EQ(screen.videoBuffer(), recorded.screen.videoBuffer());
  EXPECT_EQ(screen.revision(), recorded.screen.revision());
  struct Listed {
    DrawCall::Kind kind;
    int color, x1, y1, x2, y2;
  };
  const Listed expected[] = {{DrawCall::Kind::Pixel, 1, 3, 4, 3, 4},
                             {DrawCall::Kind::Line, 2, 0, 5, 50, 60},
                             {DrawCall::Kind::Box, 3, 10, 20, 319, 40},
                             {DrawCall::Kind::Circle, 1, 100, 100, 30, 0}};
  ASSERT_EQ(trace.calls.size(), std::size(expected));
  for (std::size_t i = 0; i < trace.calls.size(); ++i) {
    const DrawCall& c = trace.calls[i];
    const Listed& e = expected[i];
    EXPECT_TRUE(c.kind == e.kind && c.color == e.color && c.x1 == e.x1 && c.y1 == e.y1 &&
                c.x2 == e.x2 && c.y2 == e.y2)
        << "call " << i;
  }
  // Every pixel stored is listed, and only those: all are stored in colours other than 0.
  PointSet listedPixels;
  for (const PixelWrite& w : trace.pixels) listedPixels.insert({w.x, w.y});
  EXPECT_EQ(listedPixels, litPixels(recorded.screen));
}

struct ClampCase {
  int x1, y1, x2, y2;
  int fromX, fromY, toX, toY;  // the clamped straight line expected
  friend std::ostream& operator<<(std::ostream& out, const ClampCase& c) {
    return out << "(" << c.x1 << "," << c.y1 << ")-(" << c.x2 << "," << c.y2 << ")";
  }
};

class LineClamping : public ScreenDrawing, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(LineClamping, EndPointsAreClampedToTheScreen) {
  const ClampCase& c = GetParam();
  screen.drawLine(c.x1, c.y1, c.x2, c.y2, 1);
  GraphicsScreen reference;
  reference.screen.drawLine(c.fromX, c.fromY, c.toX, c.toY, 1);
  EXPECT_EQ(litPixels(screen), litPixels(reference.screen));
  EXPECT_EQ(screen.pixel(c.fromX, c.fromY), 1);
  EXPECT_EQ(screen.pixel(c.toX, c.toY), 1);
  EXPECT_TRUE(g.errors.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Examples, LineClamping,
                         ::testing::Values(ClampCase{-50, 100, 100, 100, 0, 100, 100, 100},
                                           ClampCase{400, 50, 500, 150, 319, 50, 319, 150},
                                           ClampCase{-10, -10, 330, 210, 0, 0, 319, 199},
                                           ClampCase{-32768, 32767, 32767, -32768, 0, 199, 319,
                                                     0}));

TEST_F(ScreenDrawing, ClampedLineRunsAlongTheBorder) {
  screen.drawLine(400, 50, 500, 150, 1);
  const PointSet lit = litPixels(screen);
  EXPECT_EQ(lit.size(), 101u);
  for (const auto& [x, y] : lit) {
    EXPECT_EQ(x, 319);
    EXPECT_GE(y, 50);
    EXPECT_LE(y, 150);
  }
}

TEST_F(ScreenDrawing, OffScreenPointsAreSkippedWithoutError) {
  const std::vector<Point> outside{{320, 10}, {-1, 10}, {10, -1}, {10, 200}, {-32768, 32767}};
  for (const auto& [x, y] : outside) screen.setPixel(x, y, 3);
  EXPECT_TRUE(litPixels(screen).empty());
  EXPECT_TRUE(g.errors.errors.empty());
}

TEST_F(ScreenDrawing, ColourRule) {
  struct Case {
    int color;
    int drawn;  // with 2 as the drawing colour before the call
  };
  // Below -1 only the low 8 bits count as well: -2 is 254, -255 is 1.
  const Case cases[] = {{-1, 3},  {0, 0},  {1, 1},    {3, 3},    {4, 2},   {7, 2},
                        {255, 2}, {-2, 2}, {-255, 1}, {-256, 0}, {-253, 3}};
  for (const Case& c : cases) {
    screen.setPixel(1, 0, 3);  // a lit neighbour in the same byte must survive
    screen.setPixel(0, 0, 2);
    screen.setPixel(0, 0, c.color);
    EXPECT_EQ(screen.pixel(1, 0), 3);
    EXPECT_EQ(screen.pixel(0, 0), c.drawn) << "colour " << c.color;
  }
  EXPECT_TRUE(g.errors.errors.empty());
}

TEST_F(ScreenDrawing, KeptColourIsTheOneLastSetByAnyDrawingCall) {
  screen.drawLine(0, 0, 0, 0, 1);
  screen.drawCircle(100, 100, 0, 7);
  EXPECT_EQ(screen.pixel(100, 100), 1);
  screen.drawBox(10, 10, 10, 10, 2);
  screen.drawLine(20, 20, 20, 20, 200);
  EXPECT_EQ(screen.pixel(20, 20), 2);
  EXPECT_EQ(screen.drawingColor(), 2);
}

TEST_F(ScreenDrawing, ColourAboveByteIsRefusedAndDrawsNothing) {
  screen.setPixel(5, 5, 1);
  const auto before = screen.videoBuffer();
  const auto revision = screen.revision();
  screen.setPixel(6, 6, 256);
  screen.drawLine(0, 0, 50, 50, 257);
  screen.drawBox(0, 0, 50, 50, 1000);
  screen.drawCircle(60, 60, 10, 32767);
  EXPECT_EQ(screen.videoBuffer(), before);
  EXPECT_EQ(screen.revision(), revision);
  EXPECT_EQ(screen.drawingColor(), 1);
  ASSERT_EQ(g.errors.errors.size(), 4u);
  for (const RaisedError& e : g.errors.errors) EXPECT_EQ(e.code, kIllegalFunctionCall);
  // Each operation has its own location.
  EXPECT_NE(g.errors.errors[0].location, g.errors.errors[1].location);
  EXPECT_NE(g.errors.errors[1].location, g.errors.errors[2].location);
  EXPECT_NE(g.errors.errors[2].location, g.errors.errors[3].location);
}

TEST_F(ScreenDrawing, PixelsAreReplacedNotMixed) {
  screen.drawLine(0, 0, 10, 0, 3);
  screen.drawLine(0, 0, 10, 0, 1);
  for (int x = 0; x <= 10; ++x) EXPECT_EQ(screen.pixel(x, 0), 1);
  screen.drawLine(0, 0, 10, 0, 0);
  EXPECT_TRUE(litPixels(screen).empty());
}

TEST_F(ScreenDrawing, BoxDrawsItsFourClampedSides) {
  screen.drawBox(-5, 190, 3, 250, 2);
  PointSet expected;
  for (int x = 0; x <= 3; ++x) expected.insert({x, 190}), expected.insert({x, 199});
  for (int y = 190; y <= 199; ++y) expected.insert({0, y}), expected.insert({3, y});
  EXPECT_EQ(litPixels(screen), expected);
}

TEST_F(ScreenDrawing, VideoBufferLayout) {
  screen.setPixel(0, 0, 3);
  EXPECT_EQ(screen.videoBuffer()[0], 0xC0);
  screen.setPixel(319, 199, 1);
  EXPECT_EQ(screen.videoBuffer()[16191], 0x01);
  screen.setPixel(5, 1, 2);  // odd row, second byte, second pixel
  EXPECT_EQ(screen.videoBuffer()[8193], 0x20);
  screen.setPixel(8, 2, 1);  // even row 2 starts at byte 80
  EXPECT_EQ(screen.videoBuffer()[82], 0x40);
  EXPECT_EQ(videoByteOffset(318, 198), 7999u);
  EXPECT_EQ(videoByteOffset(0, 199), 8192u + 80u * 99u);
}

TEST_F(ScreenDrawing, FullScreenLeavesGapBytesZero) {
  for (int y = 0; y < kScreenHeight; ++y) screen.drawLine(0, y, 319, y, 3);
  const auto& video = screen.videoBuffer();
  for (std::size_t i = 0; i < video.size(); ++i) {
    const bool gap = (i >= 8000 && i < 8192) || i >= 16192;
    ASSERT_EQ(video[i], gap ? 0x00 : 0xFF) << "byte " << i;
  }
}

TEST_F(ScreenDrawing, CircleOfRadiusZeroIsTheCentre) {
  screen.drawCircle(50, 60, 0, 1);
  EXPECT_EQ(litPixels(screen), (PointSet{{50, 60}}));
}

TEST_F(ScreenDrawing, CircleOfRadiusOneIsFourPoints) {
  screen.drawCircle(50, 60, 1, 1);
  EXPECT_EQ(litPixels(screen), (PointSet{{49, 60}, {51, 60}, {50, 59}, {50, 61}}));
}

int aspect(int v) { return (v * 213 + 128) / 256; }

TEST_F(ScreenDrawing, CircleIsSymmetricWithSqueezedVerticalRadius) {
  const int cx = 160;
  const int cy = 100;
  for (const int r : {5, 17, 40, 90}) {
    screen.clearScreen();
    screen.drawCircle(cx, cy, r, 2);
    const PointSet lit = litPixels(screen);
    int top = cy;
    int left = cx;
    for (const auto& [x, y] : lit) {
      EXPECT_TRUE(lit.count({2 * cx - x, y}) && lit.count({x, 2 * cy - y}))
          << "r " << r << " point " << x << "," << y;
      top = std::min(top, y);
      left = std::min(left, x);
    }
    EXPECT_EQ(cx - left, r);
    EXPECT_EQ(cy - top, aspect(r)) << "r " << r;
    EXPECT_TRUE(lit.count({cx + r, cy}) && lit.count({cx, cy + aspect(r)}));
  }
}

TEST_F(ScreenDrawing, CircleRadiusTwoTrace) {
  // i = 0: a 0, b 2; i = 2: a 1, b 2 (j is 3); i = 4: a 2, b 1 (j is 1), then it stops.
  screen.drawCircle(10, 10, 2, 1);
  const PointSet expected{{12, 10}, {8, 10}, {10, 8}, {10, 12}, {12, 9},  {12, 11},
                          {8, 9},   {8, 11}, {11, 8}, {9, 8},   {11, 12}, {9, 12}};
  EXPECT_EQ(litPixels(screen), expected);
}

TEST_F(ScreenDrawing, CircleSkipsOffScreenPoints) {
  screen.drawCircle(0, 0, 10, 3);
  for (const auto& [x, y] : litPixels(screen)) {
    EXPECT_GE(x, 0);
    EXPECT_GE(y, 0);
  }
  EXPECT_EQ(screen.pixel(10, 0), 3);
  EXPECT_EQ(screen.pixel(0, aspect(10)), 3);
  EXPECT_TRUE(g.errors.errors.empty());
}

TEST_F(ScreenDrawing, LargeRadiusScalesWithoutSixteenBitOverflow) {
  // 200 * 213 = 42600 does not fit 16 bits; the vertical radius is 166.
  screen.drawCircle(100, 170, 200, 1);
  EXPECT_EQ(screen.pixel(100, 4), 1);
  EXPECT_EQ(screen.pixel(300, 170), 1);
  EXPECT_EQ(screen.pixel(100, 3), 0);
}

TEST_F(ScreenDrawing, NegativeRadiusIsRefused) {
  screen.drawCircle(100, 100, -1, 1);
  EXPECT_TRUE(litPixels(screen).empty());
  ASSERT_EQ(g.errors.errors.size(), 1u);
  EXPECT_EQ(g.errors.errors[0].code, kIllegalFunctionCall);
}

// With stores skipped (for timing the rest of the program) nothing is stored, while the
// colour rule, the errors and the revision count stay as they are; switched back, drawing
// stores again.
TEST_F(ScreenDrawing, SkippedStoresLeaveThePictureButKeepColourErrorsAndRevisions) {
  screen.setPixel(5, 5, 1);
  const auto before = screen.videoBuffer();
  const auto revision = screen.revision();
  screen.setStoresSkipped(true);
  screen.setPixel(6, 6, 2);
  screen.drawLine(0, 0, 50, 50, 3);
  screen.drawBox(0, 0, 50, 50, 2);
  screen.drawCircle(60, 60, 10, 1);
  screen.drawLine(0, 0, 50, 50, 256);
  EXPECT_EQ(screen.videoBuffer(), before);
  EXPECT_EQ(screen.revision(), revision + 4);
  EXPECT_EQ(screen.drawingColor(), 1);
  ASSERT_EQ(g.errors.errors.size(), 1u);
  EXPECT_EQ(g.errors.errors[0].code, kIllegalFunctionCall);
  screen.setStoresSkipped(false);
  screen.drawLine(0, 0, 50, 50, 3);
  EXPECT_EQ(screen.pixel(25, 25), 3);
}

TEST_F(ScreenDrawing, EveryDrawingCallCountsOneRevision) {
  const auto start = screen.revision();
  screen.setPixel(1, 1, 1);
  screen.drawLine(0, 0, 300, 100, 1);
  screen.drawBox(0, 0, 10, 10, 1);
  screen.drawCircle(50, 50, 20, 1);
  EXPECT_EQ(screen.revision(), start + 4);
}

}  // namespace
}  // namespace z::test
