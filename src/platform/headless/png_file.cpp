/*
 * Writes 8-bit RGB pixels through libpng's simplified API, to which a ColorPicture is first
 * converted.
 */
#include "platform/headless/png_file.h"

#include <png.h>

#include <cstring>

namespace z::headless {

bool writePng(const std::filesystem::path& file, const std::vector<std::uint8_t>& rgb, int width,
              int height) {
  png_image image;
  // libpng expects the unused fields to be zero, its opaque pointer above all.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  // Row stride 0 means tightly packed rows, so rgb must hold width x height x 3 bytes; its size is
  // not checked.
  const int ok = png_image_write_to_file(&image, file.c_str(), 0, rgb.data(), 0, nullptr);
  png_image_free(&image);
  return ok != 0;
}

bool writePng(const std::filesystem::path& file, const pictures::ColorPicture& picture) {
  return writePng(file, pictures::rgbPixels(picture), picture.width, picture.height);
}

}  // namespace z::headless
