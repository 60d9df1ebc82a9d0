// What the window tells the user besides the picture: its title and the --stats line.
#include <gtest/gtest.h>

#include <sstream>

#include "present/rate_report.h"
#include "present/window_title.h"

namespace z::present {
namespace {

TEST(WindowTitle, NameRecordingSpeedOrNotice) {
  EXPECT_EQ(windowTitle(std::nullopt, "", false), "Z");
  EXPECT_EQ(windowTitle(250, "", false), "Z \u2014 250 steps/s");
  EXPECT_EQ(windowTitle(250, "/d/screenshots/z-1.png", false), "Z \u2014 /d/screenshots/z-1.png");
  EXPECT_EQ(windowTitle(std::nullopt, "", true), "Z \u2014 recording");
  EXPECT_EQ(windowTitle(250, "", true), "Z \u2014 recording \u2014 250 steps/s");
}

TEST(RateReport, OneLineASecondWithTheCountsOfThatSecond) {
  using Clock = RateReport::Clock;
  const Clock::time_point start{};
  std::ostringstream out;
  RateReport report(out, start, 1000);
  for (int i = 0; i < 60; ++i) report.frameShown();
  report.update(start + std::chrono::milliseconds{999}, 400000);
  EXPECT_EQ(out.str(), "");
  report.update(start + std::chrono::seconds{1}, 452273);
  EXPECT_EQ(out.str(), "z: 451273 steps/s, 60 frames/s\n");
  // A late report gives rates, not counts: 3000 steps and 3 frames in 1.5 s.
  for (int i = 0; i < 3; ++i) report.frameShown();
  report.update(start + std::chrono::milliseconds{2500}, 455273);
  EXPECT_EQ(out.str(), "z: 451273 steps/s, 60 frames/s\nz: 2000 steps/s, 2 frames/s\n");
}

}  // namespace
}  // namespace z::present
