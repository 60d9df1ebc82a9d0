/*
 * Turns running counts into rates over the time really elapsed, then starts a new interval.
 */
#include "present/rate_report.h"

#include <cmath>

namespace z::present {

void RateReport::update(Clock::time_point now, std::int64_t stepsCompleted) {
  const double seconds = std::chrono::duration<double>(now - since_).count();
  if (seconds < 1.0) return;
  const auto perSecond = [&](std::int64_t count) {
    // Dividing by the true interval keeps late calls right: 90 frames in 1.5 s give 60.
    return std::llround(static_cast<double>(count) / seconds);
  };
  out_ << "z: " << perSecond(stepsCompleted - stepsSince_) << " steps/s, " << perSecond(frames_)
       << " frames/s" << std::endl;
  since_ = now;
  stepsSince_ = stepsCompleted;
  frames_ = 0;
}

}  // namespace z::present
