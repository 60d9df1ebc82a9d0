/*
 * Follows the draw calls of a run and groups them into generations, using two flags that stepEnded
 * resets between steps. Within a step, the first coloured call opens an entry and the first call
 * in colour 0 removes the entry of the ring's current slot.
 */
#include "z-render/generation_log.h"

namespace z::headless {

void GenerationLog::follow(const DrawCall& call) {
  if (call.kind == DrawCall::Kind::Clear) {
    drawn_.clear();
    drawing_ = false;
    return;
  }
  if (call.color == 0) {
    // The ring moves on to the slot before it erases it.
    if (!erased_) erase(ring_.currentSlot);
    erased_ = true;
    return;
  }
  if (!drawing_) drawn_.push_back({ring_.currentSlot, {}});
  drawing_ = true;
  drawn_.back().generation.calls.push_back(call);
}

void GenerationLog::erase(int slot) {
  // Searches from the newest entry, so the latest drawing in a slot is the one removed; a slot
  // without an entry changes nothing.
  for (auto it = drawn_.rbegin(); it != drawn_.rend(); ++it) {
    if (it->slot != slot) continue;
    // With the open entry gone, the next coloured call must start a new one instead of adding to
    // an older generation.
    if (it == drawn_.rbegin()) drawing_ = false;
    // A reverse iterator's base() lies one element further on, so std::next is needed to erase the
    // element found.
    drawn_.erase(std::next(it).base());
    return;
  }
}

void GenerationLog::stepEnded() {
  drawing_ = false;
  erased_ = false;
}

std::vector<fine::Generation> GenerationLog::onScreen() const {
  std::vector<fine::Generation> generations;
  generations.reserve(drawn_.size());
  for (const Drawn& d : drawn_) generations.push_back(d.generation);
  return generations;
}

}  // namespace z::headless
