#pragma once
// Hands screen snapshots from the program thread to the render loop without either ever
// waiting for the other: the render loop asks for a frame at each display refresh, and the
// program's next present copies the screen only then, and only when it changed. Three
// snapshots take turns: the program fills one, the render loop reads another, and the third,
// the latest complete one, changes hands by a single atomic exchange on either side.
#include <array>
#include <atomic>
#include <cstdint>
#include <optional>

#include "display/screen.h"
#include "present/screen_changes.h"
#include "present/screen_snapshot.h"

namespace z::present {

class FrameExchange {
 public:
  // Program thread, at every key poll.
  void offer(const Screen& screen);
  // Render loop: asks the program for a new frame.
  void request() { wanted_.store(true, std::memory_order_release); }
  // Render loop: copies the latest snapshot into `out` when it is newer than the one seen
  // last (`seenSerial`, updated), adding to `changes` how it differs from the one `out`
  // held, so that changes of snapshots never taken are counted too; true when it copied.
  bool takeLatest(ScreenSnapshot& out, std::uint64_t& seenSerial, ScreenChanges& changes);

 private:
  struct Slot {
    ScreenSnapshot snapshot;
    std::uint64_t serial = 0;  // counts captures; 0: none yet
  };
  // Marks the handed-over slot as not yet taken by the render loop.
  static constexpr unsigned kFresh = 4;

  std::atomic<bool> wanted_{true};
  std::array<Slot, 3> slots_{};
  // The slot between the two threads: the latest capture, with kFresh until it is taken.
  std::atomic<unsigned> handedOver_{0};

  // Program thread only.
  unsigned filling_ = 1;
  std::uint64_t serial_ = 0;
  std::optional<std::uint64_t> capturedRevision_;

  // Render loop only.
  unsigned reading_ = 2;
};

}  // namespace z::present
