#include "present/overlay_image.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "present/cp437.h"
#include "present/cp437_font.h"
#include "present/utf8.h"

namespace z::present {
namespace {

constexpr int kGlyph = 8;
constexpr int kPadding = 3;  // around the text, in box pixels
constexpr int kLineGap = 2;
// The box stands this many box pixels off the picture's edges.
constexpr int kMargin = 4;
// About a picture this tall per step of the scale: 8-pixel text in a 640 x 480 window,
// 16-pixel text in 960 x 720 and 1280 x 960, 48-pixel text across a 3840 x 2160 screen.
constexpr int kPictureHeightPerScale = 360;
constexpr std::uint32_t kBox = 0xD8000000u;   // black, a little of the picture showing through
constexpr std::uint32_t kText = 0xFFFFFFFFu;  // the PC's bright white
constexpr unsigned char kUnknown = '?';
constexpr std::string_view kCut = "...";

std::vector<unsigned char> pcCodes(std::string_view text) {
  std::vector<unsigned char> codes;
  while (!text.empty()) {
    const Utf8Step step = decodeUtf8(text);
    const std::optional<unsigned char> code =
        step.kind == Utf8Step::Kind::Character ? cp437FromUnicode(step.character) : std::nullopt;
    codes.push_back(code.value_or(kUnknown));
    text.remove_prefix(std::min(step.length, text.size()));
  }
  return codes;
}

// A line longer than `columns` keeps its start and its end (a path's file name), with "..."
// for what is left out.
std::vector<unsigned char> fitted(std::vector<unsigned char> line, std::size_t columns) {
  if (line.size() <= columns) return line;
  if (columns <= kCut.size()) return {line.begin(), line.begin() + static_cast<long>(columns)};
  const std::size_t kept = columns - kCut.size();
  const std::size_t head = kept / 2;
  const std::size_t tail = kept - head;
  std::vector<unsigned char> out(line.begin(), line.begin() + static_cast<long>(head));
  out.insert(out.end(), kCut.begin(), kCut.end());
  out.insert(out.end(), line.end() - static_cast<long>(tail), line.end());
  return out;
}

int boxWidth(std::size_t columns) { return static_cast<int>(columns) * kGlyph + 2 * kPadding; }
int boxHeight(std::size_t rows) {
  return static_cast<int>(rows) * (kGlyph + kLineGap) - kLineGap + 2 * kPadding;
}

}  // namespace

OverlayImage drawOverlay(const std::vector<std::string>& lines, Placement picture) {
  OverlayImage image;
  if (lines.empty()) return image;
  std::vector<std::vector<unsigned char>> text;
  std::size_t columns = 0;
  for (const std::string& line : lines) {
    text.push_back(pcCodes(line));
    columns = std::max(columns, text.back().size());
  }
  // The largest scale up to the comfortable one at which the box fits.
  int scale = std::max(1, picture.height / kPictureHeightPerScale);
  const auto fits = [&](int s) {
    return (boxWidth(columns) + 2 * kMargin) * s <= picture.width &&
           (boxHeight(text.size()) + 2 * kMargin) * s <= picture.height;
  };
  while (scale > 1 && !fits(scale)) --scale;
  // At the smallest scale, what does not fit is left out.
  const int across = picture.width / scale - 2 * (kMargin + kPadding);
  columns = std::min(columns, static_cast<std::size_t>(std::max(0, across / kGlyph)));
  const int down = picture.height / scale - 2 * (kMargin + kPadding) + kLineGap;
  text.resize(
      std::min(text.size(), static_cast<std::size_t>(std::max(0, down / (kGlyph + kLineGap)))));
  if (columns == 0 || text.empty()) return image;
  const int rows = static_cast<int>(text.size());

  image.width = boxWidth(columns);
  image.height = boxHeight(text.size());
  image.scale = scale;
  image.pixels.assign(static_cast<std::size_t>(image.width * image.height), kBox);
  for (int row = 0; row < rows; ++row) {
    const std::vector<unsigned char> line = fitted(text[static_cast<std::size_t>(row)], columns);
    const int top = kPadding + row * (kGlyph + kLineGap);
    for (std::size_t column = 0; column < line.size(); ++column) {
      const auto& glyph = kCp437Font[line[column]];
      const int left = kPadding + static_cast<int>(column) * kGlyph;
      for (int y = 0; y < kGlyph; ++y) {
        for (int x = 0; x < kGlyph; ++x) {
          if (((glyph[static_cast<std::size_t>(y)] >> (7 - x)) & 1u) == 0) continue;
          image.pixels[static_cast<std::size_t>((top + y) * image.width + left + x)] = kText;
        }
      }
    }
  }
  image.place = {picture.x + kMargin * scale,
                 picture.y + picture.height - (kMargin + image.height) * scale, image.width * scale,
                 image.height * scale};
  return image;
}

}  // namespace z::present
