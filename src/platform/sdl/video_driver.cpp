/*
 * Decides from a video driver's name whether its window counts as visible and how it is best
 * drawn; an empty name counts as no window.
 */
#include "platform/sdl/video_driver.h"

#include <array>

namespace z::sdl {
namespace {

constexpr std::array<std::string_view, 2> kInvisibleDrivers{"offscreen", "dummy"};

bool listed(std::string_view name, std::string_view list) {
  while (!list.empty()) {
    const std::size_t comma = list.find(',');
    // Whole names are compared exactly, spaces included. With no comma left, substr takes the
    // rest, so the last name is tested too.
    if (list.substr(0, comma) == name) return true;
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return false;
}

}  // namespace

bool driverShowsWindow(std::string_view driver, std::string_view requested) {
  for (const std::string_view invisible : kInvisibleDrivers) {
    if (driver == invisible) return listed(driver, requested);
  }
  return !driver.empty();
}

bool drawsInSoftware(std::string_view driver) { return driver == "x11"; }

}  // namespace z::sdl
