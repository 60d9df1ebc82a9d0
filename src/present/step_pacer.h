#pragma once
// Paces generation steps to a rate set by the user: each step is due 1/rate seconds after
// the one before, counted from where the rate was set, so that steps keep the rate on
// average however long each one takes. A run that falls behind (frozen, in the editor, or
// on a machine too slow for the rate) starts counting afresh instead of racing to catch
// up. The rate may change from any thread; the schedule is the program thread's.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>

namespace z::present {

class StepPacer {
 public:
  using Clock = std::chrono::steady_clock;

  // Empty: unpaced.
  explicit StepPacer(std::optional<int> stepsPerSecond) { setRate(stepsPerSecond); }

  void setRate(std::optional<int> stepsPerSecond) {
    rate_.store(stepsPerSecond.value_or(0), std::memory_order_relaxed);
  }
  std::optional<int> rate() const {
    const int rate = rate_.load(std::memory_order_relaxed);
    return rate > 0 ? std::optional<int>(rate) : std::nullopt;
  }

  // When the next step is due; at or before `now` when it may run at once.
  Clock::time_point nextStepDue(Clock::time_point now);
  // Whether the rate is no longer the one the last due time was reckoned at.
  bool rateChanged() const { return rate_.load(std::memory_order_relaxed) != scheduledRate_; }

 private:
  std::atomic<int> rate_{0};  // 0: unpaced
  int scheduledRate_ = 0;
  Clock::time_point origin_{};
  std::int64_t stepsSinceOrigin_ = 0;
};

// The rates the window's slower and faster keys step through; empty is unpaced.
std::optional<int> slowerSpeed(std::optional<int> speed);
std::optional<int> fasterSpeed(std::optional<int> speed);

}  // namespace z::present
