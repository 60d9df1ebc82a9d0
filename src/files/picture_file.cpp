/*
 * Builds and checks picture files, which hold a short header, the video memory and a tail.
 * Building lays the three parts out in one buffer. Reading fetches at most the header and the
 * image from the host's file system and hands them to the parser, which checks the header fields
 * in file order. The result carries either the image or the reason for the refusal, and the file
 * reader puts the file's name before that reason.
 */
#include "files/picture_file.h"

#include <algorithm>
#include <cstdio>

#include "display/text_excerpt.h"
#include "files/file_system.h"
#include "files/record_format.h"

namespace z::files {
namespace {

constexpr std::uint8_t kMemoryImageTag = 0xFD;
constexpr unsigned kVideoSegment = 0xB800;
constexpr unsigned kImageOffset = 0;
constexpr unsigned kImageLength = kVideoBufferSize;

constexpr std::uint8_t lowByte(unsigned word) { return static_cast<std::uint8_t>(word & 0xFF); }
// The segment B800h splits into B8h here and 00h in lowByte; the header stores the low byte first.
constexpr std::uint8_t highByte(unsigned word) { return static_cast<std::uint8_t>(word >> 8); }

// The little-endian 16-bit number at offset.
unsigned wordAt(std::span<const std::uint8_t> bytes, std::size_t offset) {
  // The caller must have checked that offset + 1 is inside the bytes; 00h followed by B8h gives
  // B800h.
  return unsigned{bytes[offset]} | unsigned{bytes[offset + 1]} << 8;
}

std::string hex(unsigned value, int digits) {
  // The callers pass at most 16-bit values, so the longest text, such as "B800h", takes 6 of the 8
  // bytes with its terminator.
  char text[8];
  std::snprintf(text, sizeof text, "%0*Xh", digits, value);
  return text;
}

PictureFileRead refused(std::string why) { return {std::nullopt, std::move(why)}; }

}  // namespace

std::vector<std::uint8_t> buildPictureFile(const VideoImage& videoBuffer) {
  constexpr std::array<std::uint8_t, kPictureHeaderSize> header{
      kMemoryImageTag,       lowByte(kVideoSegment), highByte(kVideoSegment),
      lowByte(kImageOffset), highByte(kImageOffset), lowByte(kImageLength),
      highByte(kImageLength)};
  const std::vector<std::uint8_t> tail = fileTail(kPictureImageEnd);
  // The 16391 bytes of header and image get a tail of 121, which makes 16512 bytes or 129 records.
  std::vector<std::uint8_t> file(kPictureImageEnd + tail.size());
  const auto imageStart = std::copy(header.begin(), header.end(), file.begin());
  const auto tailStart = std::copy(videoBuffer.begin(), videoBuffer.end(), imageStart);
  std::copy(tail.begin(), tail.end(), tailStart);
  return file;
}

PictureFileRead parsePictureFile(std::span<const std::uint8_t> bytes) {
  // This must come first, because the field checks below read up to byte 6 without a test of their
  // own.
  if (bytes.size() < kPictureHeaderSize) {
    return refused("too short for a picture file header (" + std::to_string(bytes.size()) +
                   " bytes)");
  }
  if (bytes[0] != kMemoryImageTag) {
    return refused("not a memory-image file (tag " + hex(bytes[0], 2) + ", expected FDh)");
  }
  if (const unsigned segment = wordAt(bytes, 1); segment != kVideoSegment) {
    return refused("not an image of the video memory (segment " + hex(segment, 4) +
                   ", expected B800h)");
  }
  if (const unsigned offset = wordAt(bytes, 3); offset != kImageOffset) {
    return refused("image offset " + hex(offset, 4) + ", expected 0000h");
  }
  if (const unsigned length = wordAt(bytes, 5); length != kImageLength) {
    return refused("image length " + hex(length, 4) + ", expected 4000h");
  }
  // Tested after the header fields, so a short file of another kind is refused for what it is, not
  // as a cut image. The size is at least 7 by now, so the subtraction below cannot wrap.
  if (bytes.size() < kPictureImageEnd) {
    return refused("image cut short (" + std::to_string(bytes.size() - kPictureHeaderSize) +
                   " of 16384 bytes)");
  }
  VideoImage image{};
  std::copy_n(bytes.begin() + kPictureHeaderSize, image.size(), image.begin());
  return {image, {}};
}

PictureFileRead readPictureFile(const std::filesystem::path& path) {
  const std::string name = textExcerpt(path.native(), kNameExcerptLength);
  std::error_code error;
  const auto file = hostFileSystem().openForReading(path, error);
  if (!file) return refused("cannot open " + name + ": " + error.message());
  // Only the header and the image matter; a longer file is not read any further.
  std::vector<std::uint8_t> bytes(kPictureImageEnd);
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    // A read may return less than asked, so each one continues behind the bytes already filled.
    const std::size_t n = file->read(std::span(bytes).subspan(filled), error);
    if (error) return refused("cannot read " + name + ": " + error.message());
    if (n == 0) break;
    filled += n;
  }
  // Cut to what really arrived; otherwise a short file would pass as a full image with zeros at
  // its end.
  bytes.resize(filled);
  PictureFileRead read = parsePictureFile(bytes);
  if (!read.image) read.error = name + ": " + read.error;
  return read;
}

}  // namespace z::files
