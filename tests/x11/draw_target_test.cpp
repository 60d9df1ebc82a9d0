#include "platform/x11/draw_target.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/cli/window_id.h"

namespace z::x11 {
namespace {

TEST(X11DrawTargetTest, WindowIdsAreReadAsXToolsPrintThem) {
  const struct {
    const char* text;
    std::optional<WindowId> id;
  } cases[] = {
      {"4194305", 4194305},
      {"0x400001", 0x400001},
      {"0X1e00007", 0x1e00007},
      {"0x1FFFFFFF", 0x1FFFFFFF},
      {"0x20000000", std::nullopt},
      {"0", std::nullopt},
      {"0x", std::nullopt},
      {"", std::nullopt},
      {"-5", std::nullopt},
      {"12ab", std::nullopt},
      {"0x12g", std::nullopt},
      {" 12", std::nullopt},
      {"99999999999999999999", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(cli::parseWindowId(c.text), c.id) << '"' << c.text << '"';
}

TEST(X11DrawTargetTest, TheDaemonsWindowReplacesTheRootButNotAGivenWindow) {
  EXPECT_EQ(chooseDrawTarget(std::nullopt, nullptr).window, std::nullopt);
  EXPECT_EQ(chooseDrawTarget(std::nullopt, "0x600003").window, WindowId{0x600003});
  EXPECT_EQ(chooseDrawTarget(WindowId{77}, "0x600003").window, WindowId{77});
  EXPECT_EQ(chooseDrawTarget(WindowId{77}, "junk").window, WindowId{77});
}

TEST(X11DrawTargetTest, ADaemonWindowThatIsNoIdIsRefusedByName) {
  try {
    chooseDrawTarget(std::nullopt, "root");
    FAIL() << "accepted XSCREENSAVER_WINDOW=root";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "XSCREENSAVER_WINDOW=\"root\" is not a window id");
  }
}

}  // namespace
}  // namespace z::x11
