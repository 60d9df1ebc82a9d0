#pragma once
// Where a pixel lives in the video buffer: even rows in the first 8 KiB bank, odd rows in
// the second, 80 bytes a row, four pixels a byte with the leftmost in bits 7-6.
#include <cstddef>

namespace z {

// For on-screen pixels only (x 0..319, y 0..199), so unsigned arithmetic is exact and cheap.
constexpr std::size_t videoByteOffset(int x, int y) {
  const auto ux = static_cast<unsigned>(x);
  const auto uy = static_cast<unsigned>(y);
  return std::size_t{8192u * (uy & 1u) + 80u * (uy >> 1u) + (ux >> 2u)};
}
constexpr int videoBitShift(int x) {
  return 6 - 2 * static_cast<int>(static_cast<unsigned>(x) & 3u);
}

}  // namespace z
