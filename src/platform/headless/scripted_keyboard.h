#pragma once
// The keyboard buffer of a headless run, filled from the key script as the steps go by.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless/key_script.h"

namespace z::headless {

class ScriptedKeyboard {
 public:
  explicit ScriptedKeyboard(std::vector<ScriptedKey> script) : script_(std::move(script)) {}

  // At the start of step `step`: every scripted key due by then enters the buffer. Inline,
  // as poll: they run at every step, and nearly always find nothing to do.
  void beginStep(std::int64_t step) {
    if (next_ < script_.size() && script_[next_].step <= step) admitDueKeys(step);
  }
  // A poll that never waits: the next buffered key, or "".
  std::string poll() { return buffer_.empty() ? std::string() : takeBufferedKey(); }
  // A poll of a waiting loop: no steps pass while it waits, so with the buffer empty the
  // next scripted key comes at once. Throws ProgramEnd{ScriptExhausted} when none is left.
  std::string pollWaiting();

 private:
  void admitDueKeys(std::int64_t step);
  std::string takeBufferedKey();

  std::vector<ScriptedKey> script_;
  std::size_t next_ = 0;
  std::deque<std::string> buffer_;
};

}  // namespace z::headless
