#pragma once
// Writing an RGB image as a PNG file.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/pictures/color_picture.h"

namespace z::headless {

// rgb: width x height pixels, 3 bytes each, row by row from the top. False when the file
// cannot be written.
bool writePng(const std::filesystem::path& file, const std::vector<std::uint8_t>& rgb, int width,
              int height);
// The picture in the adapter's exact colours.
bool writePng(const std::filesystem::path& file, const pictures::ColorPicture& picture);

}  // namespace z::headless
