#pragma once
// An RGB image encoded as PNG bytes, in memory: the caller puts them in place through the
// safe output writer, so the PNG library never touches a file.
#include <cstdint>
#include <string_view>
#include <vector>

namespace z::pictures {

// rgb: width x height pixels, 3 bytes each, row by row from the top. A pattern code that is
// not empty goes in a text chunk under kPatternCodeKeyword. Empty when the image cannot be
// encoded.
std::vector<std::uint8_t> encodePng(const std::vector<std::uint8_t>& rgb, int width, int height,
                                    std::string_view patternCode = {});

}  // namespace z::pictures
