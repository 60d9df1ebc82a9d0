#pragma once
// Screenshots: the screen as it is shown, at its own resolution (320 x 200 in graphics mode,
// 640 x 200 in text mode) in the adapter's exact colours, saved as a PNG in the screenshots
// folder under a name of its time that never replaces a file: z-YYYYMMDD-HHMMSS-N.png, N
// counting from 1 within the second.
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

// `cursorLit`: the blinking text cursor is in its visible phase.
ScreenImage screenImage(const present::ScreenSnapshot& snapshot, bool cursorLit);

// z-YYYYMMDD-HHMMSS-N with the extension (".png"; a recording's ".gif").
std::string screenshotName(const std::tm& localTime, int number,
                           std::string_view extension = ".png");

struct SavedScreenshot {
  std::optional<std::filesystem::path> file;  // where it went
  std::string failure;                        // otherwise, why not
};

// The folder and those above it are made when missing.
SavedScreenshot saveScreenshot(const ScreenImage& image, const std::filesystem::path& folder,
                               const std::tm& localTime);

}  // namespace z::sdl
