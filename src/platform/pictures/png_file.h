#pragma once
// An RGB image encoded as PNG bytes, in memory: the caller puts them in place through the
// safe output writer, so the PNG library never touches a file.
#include <cstdint>
#include <vector>

namespace z::pictures {

// rgb: width x height pixels, 3 bytes each, row by row from the top. Empty when the image
// cannot be encoded.
std::vector<std::uint8_t> encodePng(const std::vector<std::uint8_t>& rgb, int width, int height);

}  // namespace z::pictures
