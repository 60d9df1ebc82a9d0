/*
 * Checks, from a table of names, when driverShowsWindow counts a video driver as a display.
 */
#include "platform/sdl/video_driver.h"

#include <gtest/gtest.h>

namespace z::sdl {
namespace {

TEST(SdlVideoDriverTest, OnlyDriversThatShowAWindowCountAsADisplay) {
  // offscreen and dummy count once the requested list names them. Names match whole: offscreenx
  // does not request offscreen.
  const struct {
    const char* driver;
    const char* requested;
    bool shows;
  } cases[] = {
      {"x11", "", true},
      {"wayland", "", true},
      {"KMSDRM", "", true},
      {"offscreen", "", false},
      {"dummy", "", false},
      {"", "", false},
      {"offscreen", "offscreen", true},
      {"dummy", "x11,dummy", true},
      {"dummy", "x11", false},
      {"offscreen", "offscreenx", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(driverShowsWindow(c.driver, c.requested), c.shows)
        << c.driver << " / " << c.requested;
  }
}

}  // namespace
}  // namespace z::sdl
