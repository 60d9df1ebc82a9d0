// Makes the program's square desktop icon from a 320 x 200 picture written by z-render: the
// middle of the picture as the monitor shows it (4:3, so pixels are 1.2 times as tall as
// wide), resampled by area so that small icons keep the pattern's shape without jagged
// edges.
// Usage: picture-to-icon PICTURE.png ICON.png SIZE
#include <png.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <string_view>
#include <system_error>
#include <vector>

#include "files/safe_output.h"
#include "platform/pictures/png_file.h"

namespace {

constexpr int kPictureWidth = 320;
constexpr int kPictureHeight = 200;
// A square of the 4:3 screen is as wide as 200 lines are tall: 3/4 of the 320 columns.
constexpr int kSquareColumns = kPictureWidth * 3 / 4;
constexpr int kFirstColumn = (kPictureWidth - kSquareColumns) / 2;

bool readPicture(const char* file, std::vector<std::uint8_t>& rgb) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, file) == 0) return false;
  image.format = PNG_FORMAT_RGB;
  if (image.width != kPictureWidth || image.height != kPictureHeight) {
    png_image_free(&image);
    return false;
  }
  rgb.resize(PNG_IMAGE_SIZE(image));
  return png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr) != 0;
}

// How much of source cell [cell, cell + 1) lies within [from, to).
double overlap(int cell, double from, double to) {
  return std::max(0.0, std::min(to, cell + 1.0) - std::max(from, static_cast<double>(cell)));
}

// Each icon pixel is the average of the picture area it covers.
std::vector<std::uint8_t> resample(const std::vector<std::uint8_t>& picture, int size) {
  const double columnsPerPixel = static_cast<double>(kSquareColumns) / size;
  const double rowsPerPixel = static_cast<double>(kPictureHeight) / size;
  std::vector<std::uint8_t> icon(static_cast<std::size_t>(size * size * 3));
  for (int y = 0; y < size; ++y) {
    const double top = y * rowsPerPixel;
    const double bottom = top + rowsPerPixel;
    for (int x = 0; x < size; ++x) {
      const double left = kFirstColumn + x * columnsPerPixel;
      const double right = left + columnsPerPixel;
      double sum[3] = {0, 0, 0};
      double weight = 0;
      for (int row = static_cast<int>(top); row < std::ceil(bottom); ++row) {
        const double h = overlap(row, top, bottom);
        for (int column = static_cast<int>(left); column < std::ceil(right); ++column) {
          const double w = h * overlap(column, left, right);
          const auto at = static_cast<std::size_t>(row * kPictureWidth + column) * 3;
          for (std::size_t c = 0; c < 3; ++c) sum[c] += w * picture[at + c];
          weight += w;
        }
      }
      const auto out = static_cast<std::size_t>(y * size + x) * 3;
      for (std::size_t c = 0; c < 3; ++c) {
        icon[out + c] = static_cast<std::uint8_t>(std::lround(sum[c] / weight));
      }
    }
  }
  return icon;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: picture-to-icon PICTURE.png ICON.png SIZE\n";
    return 2;
  }
  const std::string_view sizeText = argv[3];
  int size = 0;
  const auto [rest, status] = std::from_chars(sizeText.begin(), sizeText.end(), size);
  if (status != std::errc{} || rest != sizeText.end() || size < 16 || size > 1024) {
    std::cerr << "picture-to-icon: SIZE must be 16..1024, not \"" << sizeText << "\"\n";
    return 2;
  }
  std::vector<std::uint8_t> picture;
  if (!readPicture(argv[1], picture)) {
    std::cerr << "picture-to-icon: " << argv[1] << " is not a readable 320 x 200 PNG\n";
    return 1;
  }
  const std::vector<std::uint8_t> icon =
      z::pictures::encodePng(resample(picture, size), size, size);
  const std::error_code error = icon.empty() ? std::make_error_code(std::errc::not_enough_memory)
                                             : z::files::writeFileSafely(argv[2], icon);
  if (error) {
    std::cerr << "picture-to-icon: " << z::files::writeFailure(argv[2], error) << "\n";
    return 1;
  }
  return 0;
}
