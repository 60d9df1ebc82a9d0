#pragma once
// The type-ahead buffer between the window (which pushes keys) and the program thread (which
// polls them), under the keyboard's one type-ahead rule (15 keys; further ones are dropped
// until there is room). Once the window is closed, every poll ends the program. The window
// also leaves errands here: work on the program's state, which only the program's thread may
// touch, done at its next poll.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "display/type_ahead.h"

namespace z::present {

class KeyQueue {
 public:
  void push(std::string key);
  void close();
  // Any thread: `errand` runs on the program thread at its next poll (or wait for a key),
  // before the key it takes. Errands left when the program ends never run.
  void post(std::function<void()> errand);
  // Never waits: the oldest key, or "". Throws ProgramEnd (window closed) once closed. The
  // program polls at every generation step, so with nothing to take it takes no lock.
  std::string pop();
  // As pop, but waits up to `timeout` for a key to come.
  std::string popWaiting(std::chrono::milliseconds timeout);
  // Waits until a key or an errand is waiting, the window is closed or the deadline passes;
  // true in the first cases. Takes nothing.
  bool waitForKey(std::chrono::steady_clock::time_point deadline);

 private:
  // Takes the next key and the errands waiting under `lock`, then runs the errands without it.
  std::string take(std::unique_lock<std::mutex>& lock);

  std::mutex mutex_;
  std::condition_variable arrived_;
  TypeAhead keys_;
  std::vector<std::function<void()>> errands_;
  bool closed_ = false;
  // Whether a poll may find anything (a key, an errand, or the closed queue); written under
  // the lock.
  std::atomic<bool> pending_{false};
};

}  // namespace z::present
