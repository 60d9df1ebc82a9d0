/*
 * Passes keys and errands between threads through two lists under one mutex, with an atomic flag
 * beside them. Producers change the state and raise the flag under the lock, then wake the waiter.
 * Both pops end in take(), which lowers the flag once no key is left.
 */
#include "present/key_queue.h"

#include <utility>

#include "display/program_end.h"

namespace z::present {

void KeyQueue::push(std::string key) {
  {
    std::lock_guard lock(mutex_);
    // A dropped key changes nothing, so it neither raises the flag nor wakes the waiter.
    if (!keys_.push(std::move(key))) return;
    pending_.store(true, std::memory_order_release);
  }
  arrived_.notify_one();
}

void KeyQueue::post(std::function<void()> errand) {
  {
    std::lock_guard lock(mutex_);
    errands_.push_back(std::move(errand));
    pending_.store(true, std::memory_order_release);
  }
  arrived_.notify_one();
}

void KeyQueue::close() {
  {
    std::lock_guard lock(mutex_);
    closed_ = true;
    pending_.store(true, std::memory_order_release);
  }
  arrived_.notify_one();
}

std::string KeyQueue::pop() {
  if (!pending_.load(std::memory_order_acquire)) return {};
  std::unique_lock lock(mutex_);
  return take(lock);
}

std::string KeyQueue::popWaiting(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  arrived_.wait_for(lock, timeout,
                    [this] { return closed_ || !keys_.empty() || !errands_.empty(); });
  return take(lock);
}

bool KeyQueue::waitForKey(std::chrono::steady_clock::time_point deadline) {
  std::unique_lock lock(mutex_);
  return arrived_.wait_until(lock, deadline,
                             [this] { return closed_ || !keys_.empty() || !errands_.empty(); });
}

std::string KeyQueue::take(std::unique_lock<std::mutex>& lock) {
  // Tested first, so keys still queued at closing are not delivered; the flag stays raised and
  // later polls throw too.
  if (closed_) throw ProgramEnd{ProgramEnd::Reason::WindowClosed};
  std::string key = keys_.take();
  // Moved out under the lock and run after it is released, so an errand may itself call post()
  // without deadlock.
  std::vector<std::function<void()>> errands = std::exchange(errands_, {});
  pending_.store(!keys_.empty(), std::memory_order_release);
  lock.unlock();
  for (const std::function<void()>& errand : errands) errand();
  return key;
}

}  // namespace z::present
