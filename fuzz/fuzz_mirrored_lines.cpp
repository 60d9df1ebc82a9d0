// Any run of lines drawn with their mirror images leaves the screen, its drawing colour, its
// revision count and its errors exactly as the same lines drawn one call at a time.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "display/error_sink.h"
#include "display/screen.h"

namespace {

class CountingSink final : public z::ErrorSink {
 public:
  void raise(std::int16_t, std::int16_t) override { ++count; }
  int count = 0;
};

// Coordinates mostly on the screen, near a mirror row, now and then beyond the edges.
int coordinate(std::uint8_t byte, int limit) {
  return static_cast<int>(byte) * (limit + 40) / 255 - 20;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CountingSink pairedErrors;
  CountingSink singleErrors;
  z::Screen paired(pairedErrors);
  z::Screen single(singleErrors);
  paired.setScreenMode(z::kGraphicsMode);
  single.setScreenMode(z::kGraphicsMode);
  constexpr std::size_t kCallBytes = 8;
  for (std::size_t at = 0; at + kCallBytes <= size; at += kCallBytes) {
    const std::uint8_t* b = data + at;
    const int x1 = coordinate(b[0], z::kScreenWidth);
    const int y1 = coordinate(b[1], z::kScreenHeight);
    const int x2 = coordinate(b[2], z::kScreenWidth);
    const int y2 = coordinate(b[3], z::kScreenHeight);
    // A mirror row sum near twice the rows', or (rarely) a second line that is no image.
    const int sum = y1 + y2 + static_cast<int>(b[4]) - 128;
    const int mirrorY1 = sum - y1;
    const int mirrorY2 = (b[5] & 0x80) != 0 ? sum - y2 + 1 : sum - y2;
    // Colours 0..3 mostly; -1, kept ones and refused ones now and then.
    const auto color = [](std::uint8_t c) { return c < 240 ? c % 4 : (c < 250 ? c - 250 : c + 6); };
    const int c1 = color(b[6]);
    const int c2 = color(b[7]);
    paired.drawLineAndMirror(x1, y1, x2, y2, mirrorY1, mirrorY2, c1, c2);
    single.drawLine(x1, y1, x2, y2, c1);
    single.drawLine(x1, mirrorY1, x2, mirrorY2, c2);
  }
  if (std::memcmp(paired.videoBuffer().data(), single.videoBuffer().data(), z::kVideoBufferSize) !=
          0 ||
      paired.drawingColor() != single.drawingColor() || paired.revision() != single.revision() ||
      pairedErrors.count != singleErrors.count) {
    std::abort();
  }
  return 0;
}
