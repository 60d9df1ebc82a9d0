/*
 * Keeps keys in arrival order: push adds at the back, take removes from the front, and a full
 * queue refuses the newcomer.
 */
#include "display/type_ahead.h"

#include <utility>

namespace z {

bool TypeAhead::push(std::string key) {
  if (keys_.size() >= kCapacity) return false;
  keys_.push_back(std::move(key));
  return true;
}

std::string TypeAhead::take() {
  if (keys_.empty()) return {};
  std::string key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

}  // namespace z
