/*
 * Passes snapshots between two threads by a request flag and a serial number, so a copy is made
 * only when one is asked for and something new exists.
 */
#include "platform/sdl/frame_exchange.h"

namespace z::sdl {

void FrameExchange::offer(const Screen& screen) {
  if (!wanted_.load(std::memory_order_acquire)) return;
  if (!wanted_.exchange(false, std::memory_order_acq_rel)) return;
  // An unchanged screen still uses up the request, so the render loop has to ask again.
  if (capturedRevision_ == screen.revision()) return;
  capturedRevision_ = screen.revision();
  std::lock_guard lock(mutex_);
  captureSnapshot(screen, latest_);
  ++serial_;
}

bool FrameExchange::takeLatest(ScreenSnapshot& out, std::uint64_t& seenSerial) {
  std::lock_guard lock(mutex_);
  if (serial_ == seenSerial) return false;
  out = latest_;
  seenSerial = serial_;
  return true;
}

}  // namespace z::sdl
