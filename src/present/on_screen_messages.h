#pragma once
// The messages a live front end shows over its picture for a moment: what one of its own
// keys did (the new pace, where a screenshot went), how a save went, and at the start a hint
// at its keys. They are never part of the screen: the presenter draws them over what it
// shows, so screenshots, recordings and the screen memory never hold them. Any thread may
// show a message; the presenter asks what is on show.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <limits>
#include <mutex>
#include <string>
#include <vector>

namespace z::present {

// How long a message stays.
inline constexpr std::chrono::seconds kMessageTime{2};

struct OnScreenMessage {
  std::vector<std::string> lines;  // empty: nothing on show
  std::uint64_t serial = 0;        // a new message, or none, has another serial
};

class OnScreenMessages {
 public:
  using Clock = std::chrono::steady_clock;

  // Replaces what is on show; returns the new message's serial.
  std::uint64_t show(std::vector<std::string> lines, Clock::time_point now,
                     Clock::duration howLong = kMessageTime);
  // Takes the message with this serial off, if it is still on show.
  void hide(std::uint64_t serial);
  // What is on show at `now`.
  OnScreenMessage current(Clock::time_point now);
  // Its serial alone, without a lock unless a message is due to go: cheap enough for a poll
  // at every generation step.
  std::uint64_t serial(Clock::time_point now);

 private:
  // With the lock held: the message goes when its time is up.
  void expire(Clock::time_point now);

  std::mutex mutex_;
  OnScreenMessage message_;
  std::uint64_t serials_ = 0;
  // Mirror the message's serial and end (in clock ticks; the greatest while none is on
  // show) for serial().
  std::atomic<std::uint64_t> shownSerial_{0};
  std::atomic<Clock::rep> until_{std::numeric_limits<Clock::rep>::max()};
};

}  // namespace z::present
