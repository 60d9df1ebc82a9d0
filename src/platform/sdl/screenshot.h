#pragma once
// Screenshots: the screen as the window shows it, at the 4:3 of the display with every pixel
// an exact block (1600 x 1200 for the 320 x 200 graphics screen, 3200 x 2400 for the 640 x 200
// text screen, whose pixels are half as wide), or at its own resolution; in the adapter's
// exact colours, naming the pattern on show, saved as a PNG in the screenshots folder under a
// name of its time that never replaces a file: z-YYYYMMDD-HHMMSS-N.png, N counting from 1
// within the second.
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "present/screen_snapshot.h"

namespace z::sdl {

struct ScreenImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // 3 bytes a pixel, row by row from the top
};

// `cursorLit`: the blinking text cursor is in its visible phase. `native`: at the screen's own
// resolution rather than at 4:3.
ScreenImage screenImage(const present::ScreenSnapshot& snapshot, bool cursorLit, bool native);

// z-YYYYMMDD-HHMMSS-N with the extension (".png"; a recording's ".gif").
std::string screenshotName(const std::tm& localTime, int number,
                           std::string_view extension = ".png");

struct SavedScreenshot {
  std::optional<std::filesystem::path> file;  // where it went
  std::string failure;                        // otherwise, why not
};

// The folder and those above it are made when missing.
// `patternCode`: the pattern on show, named in the PNG (none when empty).
SavedScreenshot saveScreenshot(const ScreenImage& image, std::string_view patternCode,
                               const std::filesystem::path& folder, const std::tm& localTime);

}  // namespace z::sdl
