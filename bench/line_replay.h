#pragma once
// The drawing's bare limit: recorded drawing calls redrawn by the plainest fast loops into a
// buffer of 80-byte rows (four pixels a byte, leftmost in bits 7-6), with no interleaving,
// no colour rule, no clamping and no revision counting.
#include <array>
#include <cstddef>
#include <cstdint>

#include "display/screen.h"

namespace z::bench {

inline constexpr std::size_t kRowBytes = 80;
using RowBuffer = std::array<std::uint8_t, kRowBytes * kScreenHeight>;

// Redraws the calls [first, last) into `buffer`.
void replayCalls(const DrawCall* first, const DrawCall* last, RowBuffer& buffer);

}  // namespace z::bench
