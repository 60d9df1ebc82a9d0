#pragma once
// Writing an RGB image as a PNG file.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace z::headless {

// rgb: width x height pixels, 3 bytes each, row by row from the top. False when the file
// cannot be written.
bool writePng(const std::filesystem::path& file, const std::vector<std::uint8_t>& rgb, int width,
              int height);

}  // namespace z::headless
