#include "present/fine_look.h"

#include <algorithm>
#include <cstring>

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
  if (screen.mode() == kGraphicsMode) drawnOn_ = screen.videoBuffer();
}

void FineLook::FollowedCalls::follow(const DrawCall& call) {
  if (call.kind == DrawCall::Kind::Clear) {
    replayed_.clear();
    drawnOn_.reset();
  } else {
    if (replayed_.size() == kMostReplayed) {
      replayed_.clear();
      drawnOn_ = screen_.videoBuffer();
    }
    replayed_.push_back(call);
  }
  if (grid_) grid_->follow(call);
}

void FineLook::FollowedCalls::draw(fine::Extent output) {
  grid_.reset();
  grid_.emplace(output);
  if (drawnOn_) grid_->drawBlocks(*drawnOn_);
  for (const DrawCall& call : replayed_) grid_->follow(call);
}

void FineLook::watch(Screen& screen, bool fromStart) {
  // A new run's screen (the page's "Start again"): nothing of the last one carries over.
  calls_.reset();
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
    followedSerial_ = serial;
    follow(output);
  }
  fine::FineGrid* const grid = calls_ ? calls_->grid() : nullptr;
  if (grid == nullptr || !requested_.load(std::memory_order_acquire)) return;
  const std::unique_lock lock(mutex_, std::try_to_lock);
  if (!lock.owns_lock()) return;
  requested_.store(false, std::memory_order_relaxed);
  handOver(*grid);
}

void FineLook::settle() {
  fine::FineGrid* const grid = calls_ ? calls_->grid() : nullptr;
  if (grid == nullptr) return;
  const std::lock_guard lock(mutex_);
  handOver(*grid);
}

void FineLook::follow(std::optional<fine::Extent> output) {
  if (!output) {
    if (calls_) calls_->stopDrawing();
    const std::lock_guard lock(mutex_);
    copyOutput_ = {0, 0};
    copyGeometry_.reset();
    std::vector<std::uint8_t>().swap(copy_);
    std::vector<std::uint8_t>().swap(dirtyTiles_);
    return;
  }
  startFollowing();
  if (calls_->grid() != nullptr && calls_->grid()->geometry().output() == *output) return;
  calls_->draw(*output);
  fine::FineGrid& grid = *calls_->grid();
  grid.takeChanged();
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

void FineLook::handOver(fine::FineGrid& grid) {
  const std::uint8_t* source = grid.pixels().data();
  for (const fine::Rectangle& r : grid.takeChanged()) {
    for (int row = r.y / kTileHeight; row <= (r.y + r.height - 1) / kTileHeight; ++row) {
      for (int column = r.x / kTileWidth; column <= (r.x + r.width - 1) / kTileWidth; ++column) {
        if (copyTile(source, column, row)) {
          dirtyTiles_[static_cast<std::size_t>(row) * static_cast<std::size_t>(tileColumns_) +
                      static_cast<std::size_t>(column)] = 1;
        }
      }
    }
  }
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
