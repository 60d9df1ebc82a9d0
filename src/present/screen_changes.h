#pragma once
// What changed on the screen between the frame on show and a newer snapshot, so that a frame
// converts, scales and sends only that. The graphics screen is compared in tiles of its
// memory; a text screen, a change of mode or of colours counts as a change of everything.
#include <bitset>
#include <vector>

#include "present/screen_snapshot.h"
#include "present/window_layout.h"

namespace z::present {

class ScreenChanges {
 public:
  // A tile: a byte of screen memory (four pixels) by two rows, which the bench found the
  // cheapest to send: smaller ones make more requests than they save pixels.
  static constexpr int kTileWidth = 4;
  static constexpr int kTileHeight = 2;

  // Adds what differs between `shown` and `next` (the frame on show becomes `next`).
  void add(const ScreenSnapshot& shown, const ScreenSnapshot& next);
  // Nothing on show can be relied on (the first frame, a new size, an exposed window).
  void addEverything() { everything_ = true; }
  void clear();

  bool any() const { return everything_ || tiles_.any(); }
  bool everything() const { return everything_; }
  // The changed tiles as rectangles of the graphics screen's pixels, each tile in exactly
  // one (with a few unchanged ones between them); for everything, the whole `source` (the
  // text screen's is 640 x 200).
  std::vector<Placement> rectangles(Extent source) const;

 private:
  static constexpr int kColumns = kScreenWidth / kTileWidth;
  static constexpr int kRows = kScreenHeight / kTileHeight;

  static std::size_t index(int column, int row) {
    return static_cast<std::size_t>(row) * kColumns + static_cast<std::size_t>(column);
  }
  bool tile(int column, int row) const { return tiles_[index(column, row)]; }

  bool everything_ = true;
  std::bitset<static_cast<std::size_t>(kColumns* kRows)> tiles_;
};

}  // namespace z::present
