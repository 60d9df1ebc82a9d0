#pragma once
// What the window host and the terminal host share: the clock, the tone generator, the
// pacing of generation steps to the speed the user asked for, and the messages each shows
// in its own way (over the picture, in the terminal's title).
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "display/host.h"
#include "platform/cli/desktop_command_line.h"
#include "present/on_screen_messages.h"
#include "present/step_pacer.h"
#include "present/system_clock.h"
#include "present/tone_output.h"

namespace z::present {

class DesktopHost : public Host {
 public:
  DesktopHost(const cli::DesktopOptions& options, std::unique_ptr<ToneOutput> tones);

  std::uint16_t clockTicks() override;
  TimeOfDay timeOfDay() override;
  void startTone(int frequency, int durationIn32ndTicks) override;
  void stopSound() override;
  double monotonicSeconds() override;
  void sleepUntil(double monotonicSeconds) override;

  // Waits until the step is due at the paced speed; a key that comes meanwhile lets the step
  // run at once, so that it is read and acted on without delay. The first step shows the
  // start hint.
  void beginGenerationStep(std::int64_t step) override;
  // Tells how the save went (message_texts.h).
  void saveFinished(const SaveOutcome& outcome) override;
  void generationStepsCompleted(std::int64_t completed) override {
    stepsCompleted_.store(completed, std::memory_order_relaxed);
  }

  // Any thread.
  StepPacer& pacer() { return pacer_; }
  std::int64_t stepsCompleted() const { return stepsCompleted_.load(std::memory_order_relaxed); }
  OnScreenMessages& messages() { return messages_; }

 protected:
  // Waits until `deadline` or until a key is waiting; true when one is.
  virtual bool waitForKeyUntil(StepPacer::Clock::time_point deadline);
  // The line that opens the first pattern, naming the front end's own keys; none by default.
  virtual std::vector<std::string> startHint() const { return {}; }

 private:
  std::unique_ptr<ToneOutput> tones_;
  LocalClock localClock_;
  MonotonicClock monotonic_;
  StepPacer pacer_;
  std::atomic<std::int64_t> stepsCompleted_{0};
  OnScreenMessages messages_;
};

}  // namespace z::present
