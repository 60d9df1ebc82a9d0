#pragma once
// The --stats line: once a second, the generation steps run and the frames shown in that
// second, on standard error ("z: 451273 steps/s, 60 frames/s").
#include <chrono>
#include <cstdint>
#include <ostream>

namespace z::present {

class RateReport {
 public:
  using Clock = std::chrono::steady_clock;

  RateReport(std::ostream& out, Clock::time_point start, std::int64_t stepsAtStart)
      : out_(out), since_(start), stepsSince_(stepsAtStart) {}

  void frameShown() { ++frames_; }
  // Prints the line when a second has passed since the last one.
  void update(Clock::time_point now, std::int64_t stepsCompleted);

 private:
  std::ostream& out_;
  Clock::time_point since_;
  std::int64_t stepsSince_;
  std::int64_t frames_ = 0;
};

}  // namespace z::present
