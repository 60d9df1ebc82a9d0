/*
 * Passes the newest changed screen capture to the render loop by swapping slot numbers through one
 * atomic, in which an extra bit tells that the slot is not yet taken.
 */
#include "present/frame_exchange.h"

namespace z::present {

void FrameExchange::offer(const Screen& screen) {
  if (!wanted_.load(std::memory_order_acquire)) return;
  if (!wanted_.exchange(false, std::memory_order_acq_rel)) return;
  if (capturedRevision_ == screen.revision()) return;
  capturedRevision_ = screen.revision();
  Slot& slot = slots_[filling_];
  captureSnapshot(screen, slot.snapshot);
  slot.serial = ++serial_;
  // The first capture stores slot 1 as 5 and gets 0 back, the slot to fill next.
  filling_ = handedOver_.exchange(filling_ | kFresh, std::memory_order_acq_rel) & ~kFresh;
}

bool FrameExchange::takeLatest(ScreenSnapshot& out, std::uint64_t& seenSerial,
                               ScreenChanges& changes) {
  if ((handedOver_.load(std::memory_order_acquire) & kFresh) == 0) return false;
  reading_ = handedOver_.exchange(reading_, std::memory_order_acq_rel) & ~kFresh;
  const Slot& slot = slots_[reading_];
  if (slot.serial == seenSerial) return false;
  changes.add(out, slot.snapshot);
  out = slot.snapshot;
  seenSerial = slot.serial;
  return true;
}

}  // namespace z::present
