/*
 * Follows a screen's drawing calls into a large grid on the program thread and lets the front end
 * paint from a second copy of its pixels, kept under a mutex. The front end asks for a size or for
 * news; offer and settle answer on the program thread, moving the tiles drawn since the last
 * hand-over into the copy and flagging those whose bytes differ. paint turns the flags into areas
 * to draw and clears them. Nothing is followed until watch has named a screen, and a changed size
 * renews grid and copy together, so tile numbers mean the same in both.
 */
#include "present/fine_look.h"

#include <algorithm>
#include <cstring>

#include "display/line_points.h"
#include "present/frame_painter.h"

namespace z::present {
namespace {

std::array<std::uint32_t, 4> shownColors(const std::array<int, 4>& pixelColors) {
  std::array<std::uint32_t, 4> colors{};
  for (std::size_t v = 0; v < colors.size(); ++v) colors[v] = framePixel(pixelColors[v]);
  return colors;
}

bool fineSize(fine::Extent output) {
  return output.width >= fine::kMinOutput.width && output.height >= fine::kMinOutput.height &&
         output.width <= fine::kMaxOutput.width && output.height <= fine::kMaxOutput.height;
}

}  // namespace

// Clips the area to the grid's columns and fills the rest black. With the grid at 100 to 900 and
// an area from 60 to 160, from is 100 and to is 160: 40 black pixels, then 60 from the grid. An
// area wholly beside the grid gives from equal to to, and so black rows.
void FinePixels::write(const fine::Rectangle& area, std::uint32_t* out, int outPitch) const {
  const fine::Extent grid = geometry_.grid();
  const int left = geometry_.left();
  const int top = geometry_.top();
  const std::uint32_t black = framePixel(0);
  // The grid's columns within the area, in output columns.
  const int from = std::clamp(left, area.x, area.x + area.width);
  const int to = std::clamp(left + grid.width, from, area.x + area.width);
  for (int y = area.y; y < area.y + area.height; ++y, out += outPitch) {
    const int gridRow = y - top;
    if (gridRow < 0 || gridRow >= grid.height) {
      std::fill(out, out + area.width, black);
      continue;
    }
    std::uint32_t* at = std::fill_n(out, from - area.x, black);
    const std::uint8_t* values =
        grid_.data() + static_cast<std::ptrdiff_t>(gridRow) * grid.width + (from - left);
    for (int x = from; x < to; ++x) *at++ = colors_[*values++ & 3u];
    std::fill(at, out + area.width, black);
  }
}

FineLook::FollowedCalls::FollowedCalls(const Screen& screen) : screen_(screen) {
  // Calls made before this point were not seen, so the picture they left is kept as the base to
  // draw on.
  if (screen.mode() == kGraphicsMode) drawnOn_ = screen.videoBuffer();
}

void FineLook::FollowedCalls::follow(const DrawCall& call) {
  if (call.kind == DrawCall::Kind::Clear) {
    // Nothing drawn before a clear shows any longer, so both the calls and the base picture are
    // dropped.
    replayed_.clear();
    drawnOn_.reset();
  } else {
    // Keeps the list bounded: a full list is replaced by the screen's present picture, and a later
    // redraw starts from those blocks instead of the single calls.
    if (replayed_.size() == kMostReplayed) {
      replayed_.clear();
      drawnOn_ = screen_.videoBuffer();
    }
    replayed_.push_back(call);
  }
  if (!grid_) return;
  grid_->follow(call);
  markDrawn(call);
}

void FineLook::FollowedCalls::markArea(std::int64_t left, std::int64_t top, std::int64_t right,
                                       std::int64_t bottom) {
  const fine::Extent extent = grid_->geometry().grid();
  // Clipping comes before the division, since a negative coordinate would round towards tile 0 and
  // one past the edge would index outside drawnTiles_.
  left = std::max<std::int64_t>(left, 0);
  top = std::max<std::int64_t>(top, 0);
  right = std::min<std::int64_t>(right, extent.width);
  bottom = std::min<std::int64_t>(bottom, extent.height);
  if (left >= right || top >= bottom) return;
  // The ends are exclusive, hence the - 1: columns 60 to 130 touch tiles 0 to 2.
  for (std::int64_t row = top / kTileHeight; row <= (bottom - 1) / kTileHeight; ++row) {
    for (std::int64_t column = left / kTileWidth; column <= (right - 1) / kTileWidth; ++column) {
      const auto tile = static_cast<std::uint32_t>(row * tileColumns_ + column);
      // The flag keeps a tile from entering the list twice, so the list never outgrows the number
      // of tiles.
      if (drawnTiles_[tile] != 0) continue;
      drawnTiles_[tile] = 1;
      drawnList_.push_back(tile);
    }
  }
}

void FineLook::FollowedCalls::markLine(std::int64_t ax, std::int64_t ay, std::int64_t bx,
                                       std::int64_t by) {
  const std::int64_t pen = grid_->geometry().lineWidth();
  // One step per pixel of the longer axis. A line from (0, 0) to (100, 20) has 100 steps and is
  // marked in 13 pieces, the last from step 96 to 100.
  const std::int64_t steps = std::max(std::abs(bx - ax), std::abs(by - ay));
  // The traced points stray less than a pixel from the straight line between the ends.
  for (std::int64_t from = 0; from <= steps; from += kTileHeight) {
    const std::int64_t to = std::min(from + kTileHeight, steps);
    const auto at = [&](std::int64_t a, std::int64_t b, std::int64_t k) {
      // A line whose ends coincide has no steps; it still gets one piece, without a division by
      // zero.
      return steps == 0 ? a : a + (b - a) * k / steps;
    };
    const std::int64_t x1 = at(ax, bx, from);
    const std::int64_t x2 = at(ax, bx, to);
    const std::int64_t y1 = at(ay, by, from);
    const std::int64_t y2 = at(ay, by, to);
    // A pen 3 wide at x = 10 covers 10 to 12; one stray pixel either way gives 9 to 13, so the
    // exclusive end is 14.
    markArea(std::min(x1, x2) - 1, std::min(y1, y2) - 1, std::max(x1, x2) + pen + 1,
             std::max(y1, y2) + pen + 1);
  }
}

void FineLook::FollowedCalls::markDrawn(const DrawCall& call) {
  const fine::FineGeometry& geometry = grid_->geometry();
  const auto line = [&](int x1, int y1, int x2, int y2) {
    markLine(geometry.penX(x1), geometry.penY(y1), geometry.penX(x2), geometry.penY(y2));
  };
  // Taken for lines and boxes too, though they mark their own path, so that their rectangles are
  // not left over for a later call.
  std::vector<fine::Rectangle> changed = grid_->takeChanged();
  switch (call.kind) {
    case DrawCall::Kind::Line:
      line(call.x1, call.y1, call.x2, call.y2);
      return;
    case DrawCall::Kind::Box:
      forEachBoxEdge(call.x1, call.y1, call.x2, call.y2, line);
      return;
    default:
      for (const fine::Rectangle& r : changed) {
        markArea(r.x, r.y, std::int64_t{r.x} + r.width, std::int64_t{r.y} + r.height);
      }
  }
}

fine::FineGrid& FineLook::FollowedCalls::draw(fine::Extent output) {
  grid_.reset();
  grid_.emplace(output);
  // The base picture goes first, as the calls kept were drawn over it.
  if (drawnOn_) grid_->drawBlocks(*drawnOn_);
  for (const DrawCall& call : replayed_) grid_->follow(call);
  grid_->takeChanged();
  // The hand-over after a new grid copies it whole.
  const fine::Extent extent = grid_->geometry().grid();
  // Rounded up so that a partial tile at the edge counts: a grid 800 wide has 13 columns, the last
  // 32 pixels wide.
  tileColumns_ = (extent.width + kTileWidth - 1) / kTileWidth;
  tileRows_ = (extent.height + kTileHeight - 1) / kTileHeight;
  drawnTiles_.assign(static_cast<std::size_t>(tileColumns_) * static_cast<std::size_t>(tileRows_),
                     0);
  drawnList_.clear();
  return *grid_;
}

void FineLook::watch(Screen& screen, bool fromStart) {
  // A new run's screen (the page's "Start again"): nothing of the last one carries over.
  calls_.reset();
  // Makes the next offer take up a size asked for earlier, so the new screen gets its grid without
  // another call to show.
  followedSerial_ = 0;
  screen_ = &screen;
  if (fromStart) startFollowing();
}

void FineLook::startFollowing() {
  if (calls_) return;
  calls_.emplace(*screen_);
  screen_->setDrawingFollower(&*calls_);
}

void FineLook::show(std::optional<fine::Extent> output) {
  if (output && !fineSize(*output)) output.reset();
  if (output == shownWanted_) return;
  shownWanted_ = output;
  const std::lock_guard lock(mutex_);
  wanted_ = output;
  // Raised after wanted_ is set, so whoever sees the new serial also finds the size that belongs
  // to it.
  wantedSerial_.fetch_add(1, std::memory_order_release);
}

void FineLook::offer() {
  if (screen_ == nullptr) return;
  if (const std::uint64_t serial = wantedSerial_.load(std::memory_order_acquire);
      serial != followedSerial_) {
    std::optional<fine::Extent> output;
    {
      const std::lock_guard lock(mutex_);
      output = wanted_;
    }
    // The serial was read before the size. If show came in between, the next offer merely follows
    // again, and follow returns early when the size is the same.
    followedSerial_ = serial;
    follow(output);
  }
  if (!calls_ || calls_->grid() == nullptr || !requested_.load(std::memory_order_acquire)) return;
  // If the front end is drawing, requested_ stays set and the tiles stay listed, so a later offer
  // or settle hands them over.
  const std::unique_lock lock(mutex_, std::try_to_lock);
  if (!lock.owns_lock()) return;
  requested_.store(false, std::memory_order_relaxed);
  handOver(*calls_);
}

void FineLook::settle() {
  if (!calls_ || calls_->grid() == nullptr || !requested_.load(std::memory_order_acquire)) return;
  const std::lock_guard lock(mutex_);
  requested_.store(false, std::memory_order_relaxed);
  handOver(*calls_);
}

void FineLook::follow(std::optional<fine::Extent> output) {
  if (!output) {
    // Only the grid goes; the calls are still recorded, so the fine look can be drawn again later.
    if (calls_) calls_->stopDrawing();
    const std::lock_guard lock(mutex_);
    copyOutput_ = {0, 0};
    copyGeometry_.reset();
    // Swapping with an empty vector gives the memory back, which clear would not do.
    std::vector<std::uint8_t>().swap(copy_);
    std::vector<std::uint8_t>().swap(dirtyTiles_);
    return;
  }
  startFollowing();
  if (calls_->grid() != nullptr && calls_->grid()->geometry().output() == *output) return;
  // Drawn before the lock is taken, so the front end can go on painting the old copy during the
  // slow part.
  const fine::FineGrid& grid = calls_->draw(*output);
  const std::span<const std::uint8_t> pixels = grid.pixels();
  const fine::Extent extent = grid.geometry().grid();
  const std::lock_guard lock(mutex_);
  copyOutput_ = *output;
  copyGeometry_.emplace(*output);
  copy_.assign(pixels.begin(), pixels.end());
  tileColumns_ = (extent.width + kTileWidth - 1) / kTileWidth;
  const int tileRows = (extent.height + kTileHeight - 1) / kTileHeight;
  dirtyTiles_.assign(static_cast<std::size_t>(tileColumns_) * static_cast<std::size_t>(tileRows),
                     0);
  copyRenewed_ = true;
}

void FineLook::handOver(FollowedCalls& calls) {
  const fine::FineGrid* grid = calls.grid();
  if (grid == nullptr) return;
  const std::uint8_t* source = grid->pixels().data();
  // With 13 tile columns, tile 30 is column 4 of row 2. A flag already set stays set until paint
  // has drawn the tile, however many hand-overs come between.
  calls.takeDrawnTiles([&](std::uint32_t tile) {
    const auto column = static_cast<int>(tile % static_cast<std::uint32_t>(tileColumns_));
    const auto row = static_cast<int>(tile / static_cast<std::uint32_t>(tileColumns_));
    if (copyTile(source, column, row)) dirtyTiles_[tile] = 1;
  });
}

bool FineLook::copyTile(const std::uint8_t* source, int column, int row) {
  const fine::Extent extent = copyGeometry_->grid();
  const int x = column * kTileWidth;
  const auto width = static_cast<std::size_t>(std::min(kTileWidth, extent.width - x));
  const int bottom = std::min((row + 1) * kTileHeight, extent.height);
  bool differs = false;
  for (int y = row * kTileHeight; y < bottom; ++y) {
    const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(y) * extent.width + x;
    if (std::memcmp(source + at, copy_.data() + at, width) == 0) continue;
    std::memcpy(copy_.data() + at, source + at, width);
    differs = true;
  }
  return differs;
}

void FineLook::draw(fine::Extent output, const std::array<int, 4>& pixelColors,
                    const fine::Rectangle& area, std::uint32_t* out, int outPitch) {
  const std::array<std::uint32_t, 4> colors = shownColors(pixelColors);
  const std::lock_guard lock(mutex_);
  // The changed-tile flags are left alone here, so paint still reports those tiles.
  if (!copyGeometry_ || copyOutput_ != output) return;
  FinePixels(*copyGeometry_, copy_, colors).write(area, out, outPitch);
}

FineLook::Painted FineLook::paint(fine::Extent output, const std::array<int, 4>& pixelColors,
                                  bool everything, const AreaDrawer& draw) {
  const std::array<std::uint32_t, 4> colors = shownColors(pixelColors);
  const std::lock_guard lock(mutex_);
  if (!copyGeometry_ || copyOutput_ != output) return Painted::NotReady;
  const FinePixels pixels(*copyGeometry_, copy_, colors);
  if (everything || copyRenewed_ || colors != paintedColors_) {
    paintedColors_ = colors;
    copyRenewed_ = false;
    std::fill(dirtyTiles_.begin(), dirtyTiles_.end(), std::uint8_t{0});
    // The lock is held while the callback runs, so it must not call back into show, draw or paint.
    // The pixels it gets refer to locals and to the copy, and must not be kept.
    draw({0, 0, output.width, output.height}, pixels);
    return Painted::Drawn;
  }
  const fine::Extent extent = copyGeometry_->grid();
  Painted painted = Painted::Unchanged;
  const auto tileRows = static_cast<int>(dirtyTiles_.size()) / std::max(tileColumns_, 1);
  for (int row = 0; row < tileRows; ++row) {
    std::uint8_t* tiles = dirtyTiles_.data() + static_cast<std::ptrdiff_t>(row) * tileColumns_;
    for (int column = 0; column < tileColumns_;) {
      if (tiles[column] == 0) {
        ++column;
        continue;
      }
      // A run of changed tiles is drawn as one area.
      int end = column;
      while (end < tileColumns_ && tiles[end] != 0) tiles[end++] = 0;
      const int x = column * kTileWidth;
      const int y = row * kTileHeight;
      // Moves the run from grid to output coordinates and cuts it at the grid's edge. Tiles 3 to 5
      // of a wide enough grid become one area 192 pixels wide, 192 right of the grid's left.
      const fine::Rectangle area{copyGeometry_->left() + x, copyGeometry_->top() + y,
                                 std::min(end * kTileWidth, extent.width) - x,
                                 std::min(y + kTileHeight, extent.height) - y};
      draw(area, pixels);
      painted = Painted::Drawn;
      column = end;
    }
  }
  return painted;
}

}  // namespace z::present
