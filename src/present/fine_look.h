#pragma once
// The fine look of a live front end. On the program thread a fine grid follows the screen's
// drawing calls at the size the front end shows it at; when the front end asks, the grid's
// changed rectangles are compared tile by tile with the front end's copy and only the tiles
// that differ are copied and marked. The front end then draws just those tiles, mapping the
// pixel values through the colours of the snapshot it shows. Neither thread waits for the
// other: the program copies only while the front end is not drawing, and otherwise keeps what
// changed for the next request.
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "display/screen.h"
#include "fine/fine_grid.h"

namespace z::present {

// The front end's copy of the grid, as the true-colour pixels (0xAARRGGBB) of an output area:
// black around the 4:3 picture, each grid pixel in the colour its value shows.
class FinePixels {
 public:
  FinePixels(const fine::FineGeometry& geometry, std::span<const std::uint8_t> grid,
             const std::array<std::uint32_t, 4>& colors)
      : geometry_(geometry), grid_(grid), colors_(colors) {}

  // Writes `area` (output pixels) into `out`, rows of `outPitch` pixels, the first at the
  // area's top left.
  void write(const fine::Rectangle& area, std::uint32_t* out, int outPitch) const;

 private:
  const fine::FineGeometry& geometry_;
  std::span<const std::uint8_t> grid_;
  const std::array<std::uint32_t, 4>& colors_;
};

class FineLook {
 public:
  // A tile: as wide as a cache line of grid pixels, and short, so that a slanting line's
  // tiles hold little besides it.
  static constexpr int kTileWidth = 64;
  static constexpr int kTileHeight = 8;
  // The drawing calls kept for drawing the grid again at a new size (about 1.3 MB).
  static constexpr std::size_t kMostReplayed = 65'536;

  enum class Painted { NotReady, Unchanged, Drawn };
  using AreaDrawer = std::function<void(const fine::Rectangle& area, const FinePixels& pixels)>;

  // Front end: follow the screen for an output of `output`, or (empty, or a size the fine
  // grid cannot have) not at all: the exact look, and the grid's memory is given back.
  void show(std::optional<fine::Extent> output);
  // Front end: asks for what changed since the last hand-over.
  void request() { requested_.store(true, std::memory_order_release); }
  // Front end: hands `draw` the areas of the output that changed since the last call that
  // drew, or the whole output when `everything` or the colours differ from the last ones.
  // NotReady (nothing drawn) while the grid is not at `output`.
  Painted paint(fine::Extent output, const std::array<int, 4>& pixelColors, bool everything,
                const AreaDrawer& draw);
  // Front end: any `area` of the picture at `output` as it stands (under something laid
  // over it), into `out`, rows of `outPitch` pixels from the area's top left; nothing while
  // the grid is not at `output`.
  void draw(fine::Extent output, const std::array<int, 4>& pixelColors, const fine::Rectangle& area,
            std::uint32_t* out, int outPitch);

  // Program thread: the screen to follow, before the first offer (again for each new run's
  // screen); `fromStart`: its calls are followed from now on (a run in the fine look), not
  // only once the fine look is asked for.
  void watch(Screen& screen, bool fromStart);
  // Program thread, at every present.
  void offer();
  // Program thread, before it waits (for the next step, or for a key): hands over what the
  // front end asked for, waiting for its drawing if it must, so that nothing drawn is held
  // back while the program does nothing.
  void settle();

 private:
  // The calls drawn since the screen was last cleared, so that the grid can be drawn again
  // at another size or after the exact look, and the grid while the fine look is on.
  class FollowedCalls final : public DrawingFollower {
   public:
    explicit FollowedCalls(const Screen& screen);
    void follow(const DrawCall& call) override;
    // Draws the grid anew at `output`.
    fine::FineGrid& draw(fine::Extent output);
    void stopDrawing() { grid_.reset(); }
    fine::FineGrid* grid() { return grid_ ? &*grid_ : nullptr; }
    // Hands each tile drawn on since the last time to `take` (its index, row by row), once.
    template <typename Take>
    void takeDrawnTiles(Take take) {
      for (const std::uint32_t tile : drawnList_) {
        drawnTiles_[tile] = 0;
        take(tile);
      }
      drawnList_.clear();
    }

   private:
    using VideoBuffer = std::array<std::uint8_t, kVideoBufferSize>;
    // Marks the tiles of grid pixels left..right, top..bottom (exclusive), clipped.
    void markArea(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom);
    // Marks the tiles a line of pen squares from pen (ax, ay) to (bx, by) touches: its
    // bounds piece by piece, each piece shorter than a tile is high, so a slanting line
    // marks little besides its own tiles.
    void markLine(std::int64_t ax, std::int64_t ay, std::int64_t bx, std::int64_t by);
    void markDrawn(const DrawCall& call);

    const Screen& screen_;
    std::optional<fine::FineGrid> grid_;
    std::vector<std::uint8_t> drawnTiles_;
    std::vector<std::uint32_t> drawnList_;
    int tileColumns_ = 0;
    int tileRows_ = 0;
    std::vector<DrawCall> replayed_;
    // The graphics screen the calls kept were drawn on, when it was not a cleared one.
    std::optional<VideoBuffer> drawnOn_;
  };

  void startFollowing();                            // program thread
  void follow(std::optional<fine::Extent> output);  // program thread
  void handOver(FollowedCalls& calls);              // program thread, copy locked
  // Program thread, copy locked: copies the tile from the grid's `source` where it differs;
  // true when it did.
  bool copyTile(const std::uint8_t* source, int column, int row);

  std::mutex mutex_;
  // Guarded by mutex_: what the front end asked for, and the copy it draws from.
  std::optional<fine::Extent> wanted_;
  fine::Extent copyOutput_{0, 0};  // none while 0 x 0
  std::optional<fine::FineGeometry> copyGeometry_;
  std::vector<std::uint8_t> copy_;
  std::vector<std::uint8_t> dirtyTiles_;
  int tileColumns_ = 0;
  bool copyRenewed_ = false;  // the whole copy is new

  std::atomic<std::uint64_t> wantedSerial_{0};
  std::atomic<bool> requested_{false};

  // Program thread only.
  Screen* screen_ = nullptr;
  std::uint64_t followedSerial_ = 0;
  // Once the fine look was on, the calls are followed to the end.
  std::optional<FollowedCalls> calls_;

  // Front end only.
  std::optional<fine::Extent> shownWanted_;
  std::array<std::uint32_t, 4> paintedColors_{};
};

}  // namespace z::present
