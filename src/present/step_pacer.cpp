#include "present/step_pacer.h"

#include <algorithm>
#include <array>

namespace z::present {
namespace {

// Further behind than this, a paced run starts its count afresh.
constexpr std::chrono::milliseconds kMostLag{250};

// The period pace is a rung, so that the keys can always find their way back to it.
constexpr std::array<int, 14> kLadder{15,   18,   30,   60,    120,   250,   500,
                                      1000, 2000, 5000, 10000, 20000, 50000, 100000};

}  // namespace

StepPacer::Clock::time_point StepPacer::nextStepDue(Clock::time_point now) {
  const int rate = rate_.load(std::memory_order_relaxed);
  if (rate != scheduledRate_) {
    scheduledRate_ = rate;
    origin_ = now;
    stepsSinceOrigin_ = 0;
  }
  if (rate == 0) return now;
  const auto offset = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
      static_cast<double>(stepsSinceOrigin_) / static_cast<double>(rate)));
  Clock::time_point due = origin_ + offset;
  if (now - due > kMostLag) {
    origin_ = now;
    stepsSinceOrigin_ = 0;
    due = now;
  }
  ++stepsSinceOrigin_;
  return due;
}

std::optional<int> slowerSpeed(std::optional<int> speed) {
  if (!speed) return kLadder.back();
  const auto lower = std::lower_bound(kLadder.begin(), kLadder.end(), *speed);
  return lower == kLadder.begin() ? std::min(*speed, kLadder.front()) : *(lower - 1);
}

std::optional<int> fasterSpeed(std::optional<int> speed) {
  if (!speed) return std::nullopt;
  const auto higher = std::upper_bound(kLadder.begin(), kLadder.end(), *speed);
  if (higher == kLadder.end()) return std::nullopt;
  return *higher;
}

}  // namespace z::present
