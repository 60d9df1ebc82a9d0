#pragma once
// The type-ahead buffer between the window (which pushes keys) and the program thread (which
// polls them), under the keyboard's one type-ahead rule (15 keys; further ones are dropped
// until there is room). Once the window is closed, every poll ends the program.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>

#include "display/type_ahead.h"

namespace z::present {

class KeyQueue {
 public:
  void push(std::string key);
  void close();
  // Never waits: the oldest key, or "". Throws ProgramEnd (window closed) once closed. The
  // program polls at every generation step, so with nothing to take it takes no lock.
  std::string pop();
  // As pop, but waits up to `timeout` for a key to come.
  std::string popWaiting(std::chrono::milliseconds timeout);
  // Waits until a key is waiting, the window is closed or the deadline passes; true in the
  // first two cases. Takes nothing.
  bool waitForKey(std::chrono::steady_clock::time_point deadline);

 private:
  std::string takeLocked();

  std::mutex mutex_;
  std::condition_variable arrived_;
  TypeAhead keys_;
  bool closed_ = false;
  // Whether a poll may find anything (a key, or the closed queue); written under the lock.
  std::atomic<bool> pending_{false};
};

}  // namespace z::present
