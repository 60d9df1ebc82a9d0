#include "present/on_screen_messages.h"

namespace z::present {

std::uint64_t OnScreenMessages::show(std::vector<std::string> lines, Clock::time_point now,
                                     Clock::duration howLong) {
  const std::lock_guard lock(mutex_);
  message_ = {std::move(lines), ++serials_};
  until_ = now + howLong;
  return message_.serial;
}

void OnScreenMessages::hide(std::uint64_t serial) {
  const std::lock_guard lock(mutex_);
  if (message_.serial == serial && !message_.lines.empty()) message_ = {{}, ++serials_};
}

OnScreenMessage OnScreenMessages::current(Clock::time_point now) {
  const std::lock_guard lock(mutex_);
  if (!message_.lines.empty() && now >= until_) message_ = {{}, ++serials_};
  return message_;
}

}  // namespace z::present
