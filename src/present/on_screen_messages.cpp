/*
 * Holds one message and its end time, mirrored in atomics so that serial() can usually answer
 * without the mutex. Showing, hiding and expiry each take a fresh serial, so a poller notices a
 * change by comparing numbers.
 */
#include "present/on_screen_messages.h"

namespace z::present {
namespace {

constexpr auto kNever = std::numeric_limits<OnScreenMessages::Clock::rep>::max();

}  // namespace

std::uint64_t OnScreenMessages::show(std::vector<std::string> lines, Clock::time_point now,
                                     Clock::duration howLong) {
  const std::lock_guard lock(mutex_);
  message_ = {std::move(lines), ++serials_};
  until_.store(message_.lines.empty() ? kNever : (now + howLong).time_since_epoch().count());
  shownSerial_.store(message_.serial);
  return message_.serial;
}

void OnScreenMessages::hide(std::uint64_t serial) {
  const std::lock_guard lock(mutex_);
  // A late hide must not remove a newer message, nor spend a serial on one already gone.
  if (message_.serial == serial && !message_.lines.empty()) {
    message_ = {{}, ++serials_};
    until_.store(kNever);
    shownSerial_.store(message_.serial);
  }
}

OnScreenMessage OnScreenMessages::current(Clock::time_point now) {
  const std::lock_guard lock(mutex_);
  expire(now);
  return message_;
}

std::uint64_t OnScreenMessages::serial(Clock::time_point now) {
  // A message shown at 10 s for 2 s takes this path until just before 12 s; at 12 s it expires
  // below.
  if (now.time_since_epoch().count() < until_.load()) return shownSerial_.load();
  const std::lock_guard lock(mutex_);
  expire(now);
  return message_.serial;
}

void OnScreenMessages::expire(Clock::time_point now) {
  if (message_.lines.empty() || now.time_since_epoch().count() < until_.load()) return;
  message_ = {{}, ++serials_};
  until_.store(kNever);
  shownSerial_.store(message_.serial);
}

}  // namespace z::present
