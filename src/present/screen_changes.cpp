#include "present/screen_changes.h"

#include <algorithm>
#include <cstring>

#include "display/video_layout.h"

namespace z::present {
namespace {

constexpr int kPixelsPerByte = 4;
constexpr int kRowBytes = kScreenWidth / kPixelsPerByte;
// A run of changed tiles goes on over a gap of this many unchanged ones: drawing them again
// costs less than a piece more.
constexpr int kGapTiles = 3;

}  // namespace

void ScreenChanges::add(const ScreenSnapshot& shown, const ScreenSnapshot& next) {
  if (everything_) return;
  if (next.mode != kGraphicsMode || shown.mode != next.mode ||
      shown.pixelColors != next.pixelColors) {
    everything_ = true;
    return;
  }
  constexpr int tileBytes = kTileWidth / kPixelsPerByte;
  for (int y = 0; y < kScreenHeight; ++y) {
    const std::uint8_t* before = shown.videoBuffer.data() + videoByteOffset(0, y);
    const std::uint8_t* after = next.videoBuffer.data() + videoByteOffset(0, y);
    if (std::memcmp(before, after, kRowBytes) == 0) continue;
    for (int column = 0; column < kColumns; ++column) {
      const int at = column * tileBytes;
      if (std::memcmp(before + at, after + at, tileBytes) != 0) {
        tiles_.set(index(column, y / kTileHeight));
      }
    }
  }
}

void ScreenChanges::clear() {
  everything_ = false;
  tiles_.reset();
}

std::vector<Placement> ScreenChanges::rectangles(Extent source) const {
  if (everything_) return {{0, 0, source.width, source.height}};
  // Runs of changed tiles along each tile row; a run right below one of the same columns
  // lengthens it.
  std::vector<Placement> done;
  std::vector<Placement> open;  // in tiles, ending at the row above
  std::vector<Placement> next;
  for (int row = 0; row < kRows; ++row) {
    next.clear();
    for (int column = 0; column < kColumns;) {
      if (!tile(column, row)) {
        ++column;
        continue;
      }
      const int start = column;
      int end = column + 1;
      for (int at = end; at < kColumns && at - end <= kGapTiles; ++at) {
        if (tile(at, row)) end = at + 1;
      }
      column = end;
      const auto above = std::find_if(open.begin(), open.end(), [&](const Placement& r) {
        return r.x == start && r.width == column - start;
      });
      if (above != open.end()) {
        next.push_back({above->x, above->y, above->width, above->height + 1});
        open.erase(above);
      } else {
        next.push_back({start, row, column - start, 1});
      }
    }
    done.insert(done.end(), open.begin(), open.end());
    std::swap(open, next);
  }
  done.insert(done.end(), open.begin(), open.end());
  for (Placement& r : done) {
    r = {r.x * kTileWidth, r.y * kTileHeight, r.width * kTileWidth, r.height * kTileHeight};
  }
  return done;
}

}  // namespace z::present
