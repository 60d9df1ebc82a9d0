#pragma once
// Hands screen snapshots from the program thread to the render loop without ever making the
// program wait: the render loop asks for a frame at each display refresh, and the program's
// next present copies the screen only then, and only when it changed.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>

#include "display/screen.h"
#include "platform/sdl/screen_snapshot.h"

namespace z::sdl {

class FrameExchange {
 public:
  // Program thread, at every key poll.
  void offer(const Screen& screen);
  // Render loop: asks the program for a new frame.
  void request() { wanted_.store(true, std::memory_order_release); }
  // Render loop: copies the latest snapshot into `out` when it is newer than the one seen
  // last (`seenSerial`, updated); true when it copied.
  bool takeLatest(ScreenSnapshot& out, std::uint64_t& seenSerial);

 private:
  std::atomic<bool> wanted_{true};
  // Program thread only: the revision of the last capture.
  std::optional<std::uint64_t> capturedRevision_;

  std::mutex mutex_;
  ScreenSnapshot latest_;
  std::uint64_t serial_ = 0;  // counts captures
};

}  // namespace z::sdl
