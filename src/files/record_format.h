#pragma once
// Every file the program writes ends with the end marker and is filled up to a whole
// number of 128-byte records.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace z::files {

inline constexpr std::size_t kRecordSize = 128;
inline constexpr std::uint8_t kEndMarker = 0x1A;

// What follows `contentLength` bytes of content: the end marker, then fill up to the
// record boundary. The fill repeats the end marker, so a reader that skips one still stops.
std::vector<std::uint8_t> fileTail(std::size_t contentLength);

}  // namespace z::files
