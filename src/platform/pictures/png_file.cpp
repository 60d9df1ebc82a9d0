/*
 * Encodes packed RGB pixels as a PNG in memory. encodePng lays row pointers over the caller's
 * buffer, adds an optional text note and hands both to writePng, which drives libpng and collects
 * its output through a callback. The vectors and strings live in encodePng, outside the frame that
 * a libpng failure jumps back to.
 */
#include "platform/pictures/png_file.h"

#include <png.h>

#include <csetjmp>
#include <string>

#include "platform/pictures/pattern_code_note.h"

namespace z::pictures {
namespace {

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* bytes = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  bytes->insert(bytes->end(), data, data + length);
}

void flushNothing(png_structp /*png*/) {}

// libpng reports a failure by a long jump back here, so this frame holds nothing that a
// destructor would have to end.
bool writePng(const std::vector<png_bytep>& rows, int width, int height, png_text* note,
              std::vector<std::uint8_t>& bytes) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  // setjmp gives 0 on the way in and nonzero when a later libpng call fails, so it has to stand
  // before all of them.
  if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &bytes, appendBytes, flushNothing);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  // Set before png_write_info so that the note is written ahead of the image data.
  if (note != nullptr) png_set_text(png, info, note, 1);
  png_write_info(png, info);
  png_write_image(png, const_cast<png_bytepp>(rows.data()));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

std::vector<std::uint8_t> encodePng(const std::vector<std::uint8_t>& rgb, int width, int height,
                                    std::string_view patternCode) {
  const auto rowBytes = static_cast<std::size_t>(width) * 3;
  std::vector<png_bytep> rows;
  rows.reserve(static_cast<std::size_t>(height));
  // libpng's rows are not const, but it only reads them.
  auto* pixels = const_cast<png_bytep>(rgb.data());
  // Row y starts at byte y * rowBytes: 320 pixels wide, row 2 starts at 1920. rgb must hold height
  // * rowBytes bytes.
  for (int y = 0; y < height; ++y) rows.push_back(pixels + static_cast<std::size_t>(y) * rowBytes);
  std::string keyword(kPatternCodeKeyword);
  std::string text(patternCode);
  png_text note{};
  note.compression = PNG_TEXT_COMPRESSION_NONE;
  note.key = keyword.data();
  note.text = text.data();
  note.text_length = text.size();
  std::vector<std::uint8_t> bytes;
  // The note only points into keyword and text, so both must outlive this call. On failure the
  // bytes written so far are dropped.
  if (!writePng(rows, width, height, patternCode.empty() ? nullptr : &note, bytes)) return {};
  return bytes;
}

}  // namespace z::pictures
