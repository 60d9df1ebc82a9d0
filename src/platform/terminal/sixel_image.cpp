#include "platform/terminal/sixel_image.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "display/screen.h"
#include "display/video_layout.h"

namespace z::terminal {
namespace {

constexpr int kBand = 6;
// The first sixel character; a sixel's six pixels are the bits added to it.
constexpr char kSixelZero = '?';
// Runs this long or longer are sent as "!N" and the sixel, shorter ones as they are.
constexpr std::size_t kShortestRepeat = 4;

// Colour registers are given in whole percents of full intensity.
int toPercent(std::uint32_t intensity) { return static_cast<int>((intensity * 100 + 127) / 255); }

void appendRun(char sixel, std::size_t length, std::string& out) {
  if (length >= kShortestRepeat) {
    out += '!';
    out += std::to_string(length);
    out += sixel;
  } else {
    out.append(length, sixel);
  }
}

// One pixel value's sixels across a band, run-length coded; the trailing blank run is left
// out, as nothing is drawn there.
void appendBandRow(const std::vector<std::uint8_t>& bits, std::string& out) {
  std::size_t end = bits.size();
  while (end > 0 && bits[end - 1] == 0) --end;
  std::size_t at = 0;
  while (at < end) {
    std::size_t run = at + 1;
    while (run < end && bits[run] == bits[at]) ++run;
    appendRun(static_cast<char>(kSixelZero + bits[at]), run - at, out);
    at = run;
  }
}

}  // namespace

std::string sixelImage(const present::ScreenSnapshot& snapshot, int width, int height) {
  if (width <= 0 || height <= 0) return {};
  const auto columns = static_cast<std::size_t>(width);
  // The screen's column and row under each pixel of the image.
  std::vector<int> screenX(columns);
  for (std::size_t x = 0; x < columns; ++x) {
    screenX[x] = static_cast<int>(x * kScreenWidth / columns);
  }
  const auto screenY = [height](int y) {
    return static_cast<int>(static_cast<std::size_t>(y) * kScreenHeight /
                            static_cast<std::size_t>(height));
  };

  // Pixels the image does not draw keep the terminal's background: every one is drawn.
  std::string out = "\x1bP0;1;0q\"1;1;" + std::to_string(width) + ";" + std::to_string(height);
  for (std::size_t value = 0; value < snapshot.pixelColors.size(); ++value) {
    const std::uint32_t rgb = kColorRgb[static_cast<std::size_t>(snapshot.pixelColors[value])];
    out += "#" + std::to_string(value) + ";2;" + std::to_string(toPercent(rgb >> 16 & 0xFF)) + ";" +
           std::to_string(toPercent(rgb >> 8 & 0xFF)) + ";" + std::to_string(toPercent(rgb & 0xFF));
  }
  std::array<std::vector<std::uint8_t>, 4> bits;
  for (auto& row : bits) row.resize(columns);
  for (int top = 0; top < height; top += kBand) {
    for (auto& row : bits) std::fill(row.begin(), row.end(), std::uint8_t{0});
    for (int bit = 0; bit < kBand && top + bit < height; ++bit) {
      const int y = screenY(top + bit);
      for (std::size_t x = 0; x < columns; ++x) {
        const int value =
            snapshot.videoBuffer[videoByteOffset(screenX[x], y)] >> videoBitShift(screenX[x]) & 3;
        bits[static_cast<std::size_t>(value)][x] |= static_cast<std::uint8_t>(1u << bit);
      }
    }
    if (top > 0) out += '-';
    bool first = true;
    for (std::size_t value = 0; value < bits.size(); ++value) {
      const std::size_t before = out.size();
      if (!first) out += '$';
      out += "#" + std::to_string(value);
      const std::size_t drawn = out.size();
      appendBandRow(bits[value], out);
      if (out.size() == drawn) {
        out.resize(before);  // nothing of this value in the band
      } else {
        first = false;
      }
    }
  }
  out += "\x1b\\";
  return out;
}

}  // namespace z::terminal
