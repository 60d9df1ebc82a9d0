/*
 * Moves scripted keys, in script order, into a buffer that polls empty from the front; next_ marks
 * the first key not yet taken.
 */
#include "platform/headless/scripted_keyboard.h"

#include "display/program_end.h"

namespace z::headless {

void ScriptedKeyboard::admitDueKeys(std::int64_t step) {
  // Stops at the first key not yet due, so the script must be in step order.
  while (next_ < script_.size() && script_[next_].step <= step) {
    buffer_.push_back(std::move(script_[next_].key));
    ++next_;
  }
}

std::string ScriptedKeyboard::takeBufferedKey() {
  std::string key = std::move(buffer_.front());
  buffer_.pop_front();
  return key;
}

std::string ScriptedKeyboard::pollWaiting() {
  if (buffer_.empty()) {
    if (next_ == script_.size()) throw ProgramEnd{ProgramEnd::Reason::ScriptExhausted};
    return std::move(script_[next_++].key);
  }
  return poll();
}

}  // namespace z::headless
