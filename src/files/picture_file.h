#pragma once
// The picture file: a memory image of the video buffer. Header FDh, segment B800h,
// offset 0, length 4000h (little-endian), the 16384 image bytes, the end marker, filled
// up to whole 128-byte records.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "display/screen.h"

namespace z::files {

using VideoImage = std::array<std::uint8_t, kVideoBufferSize>;

inline constexpr std::size_t kPictureHeaderSize = 7;
inline constexpr std::size_t kPictureImageEnd = kPictureHeaderSize + kVideoBufferSize;  // 16391
inline constexpr std::size_t kPictureFileSize = 16512;

// The complete file exactly as the "S" command writes it.
std::vector<std::uint8_t> buildPictureFile(const VideoImage& videoBuffer);

// A picture file's image, or why the file was refused. The header decides the length;
// anything behind the image (end marker, record fill) is ignored.
struct PictureFileRead {
  std::optional<VideoImage> image;
  std::string error;  // empty when image holds the picture
};
PictureFileRead parsePictureFile(std::span<const std::uint8_t> bytes);
PictureFileRead readPictureFile(const std::filesystem::path& path);

}  // namespace z::files
