#include "present/desktop_host.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "present/message_texts.h"

namespace z::present {
namespace {

// A paced wait looks at the speed again this often, so a new speed takes hold at once even
// at one step a second.
constexpr std::chrono::milliseconds kSpeedRecheck{20};
// The start hint stays longer than a message: it is read, not glanced at.
constexpr std::chrono::seconds kHintTime{4};

}  // namespace

DesktopHost::DesktopHost(const cli::DesktopOptions& options, std::unique_ptr<ToneOutput> tones)
    : tones_(std::move(tones)), pacer_(options.speed) {}

std::uint16_t DesktopHost::clockTicks() {
  return ticksAfterMidnight(localClock_.read().secondsSinceMidnight);
}

TimeOfDay DesktopHost::timeOfDay() { return localClock_.read().time; }

void DesktopHost::startTone(int frequency, int durationIn32ndTicks) {
  tones_->start(frequency, durationIn32ndTicks);
}

void DesktopHost::stopSound() { tones_->stop(); }

double DesktopHost::monotonicSeconds() { return monotonic_.seconds(); }

void DesktopHost::sleepUntil(double monotonicSeconds) { monotonic_.sleepUntil(monotonicSeconds); }

void DesktopHost::beginGenerationStep(std::int64_t step) {
  if (step == 0) {
    std::vector<std::string> hint = startHint();
    if (!hint.empty()) messages_.show(std::move(hint), OnScreenMessages::Clock::now(), kHintTime);
  }
  if (!pacer_.rate() && !pacer_.rateChanged()) return;
  auto now = StepPacer::Clock::now();
  const auto due = pacer_.nextStepDue(now);
  while (now < due) {
    if (waitForKeyUntil(std::min(due, now + kSpeedRecheck)) || pacer_.rateChanged()) return;
    now = StepPacer::Clock::now();
  }
}

void DesktopHost::saveFinished(const SaveOutcome& outcome) {
  messages_.show(saveMessage(outcome), OnScreenMessages::Clock::now());
}

bool DesktopHost::waitForKeyUntil(StepPacer::Clock::time_point deadline) {
  std::this_thread::sleep_until(deadline);
  return false;
}

}  // namespace z::present
