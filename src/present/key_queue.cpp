#include "present/key_queue.h"

#include "display/program_end.h"

namespace z::present {

void KeyQueue::push(std::string key) {
  {
    std::lock_guard lock(mutex_);
    if (!keys_.push(std::move(key))) return;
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
  std::lock_guard lock(mutex_);
  return takeLocked();
}

std::string KeyQueue::popWaiting(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  arrived_.wait_for(lock, timeout, [this] { return closed_ || !keys_.empty(); });
  return takeLocked();
}

bool KeyQueue::waitForKey(std::chrono::steady_clock::time_point deadline) {
  std::unique_lock lock(mutex_);
  return arrived_.wait_until(lock, deadline, [this] { return closed_ || !keys_.empty(); });
}

std::string KeyQueue::takeLocked() {
  if (closed_) throw ProgramEnd{ProgramEnd::Reason::WindowClosed};
  std::string key = keys_.take();
  pending_.store(!keys_.empty(), std::memory_order_release);
  return key;
}

}  // namespace z::present
