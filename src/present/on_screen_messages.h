#pragma once
// The messages a live front end shows over its picture for a moment: what one of its own
// keys did (the new pace, where a screenshot went), how a save went, and at the start a hint
// at its keys. They are never part of the screen: the presenter draws them over what it
// shows, so screenshots, recordings and the screen memory never hold them. Any thread may
// show a message; the presenter asks what is on show.
#include <chrono>
#include <cstdint>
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

 private:
  std::mutex mutex_;
  OnScreenMessage message_;
  Clock::time_point until_{};
  std::uint64_t serials_ = 0;
};

}  // namespace z::present
