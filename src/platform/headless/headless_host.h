#pragma once
// The machine of a headless run: scripted keys, a simulated clock, silent sound, no window,
// and a fixed number of generation steps after which the run is over.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "display/host.h"
#include "platform/headless/key_script.h"
#include "platform/headless/scripted_keyboard.h"
#include "platform/headless/simulated_clock.h"

namespace z::headless {

class HeadlessHost final : public Host {
 public:
  HeadlessHost(std::vector<ScriptedKey> script, SimulatedClock clock, std::int64_t steps)
      : keyboard_(std::move(script)), clock_(clock), steps_(steps) {}

  std::string pollKey() override { return keyboard_.poll(); }
  std::string pollKeyWaiting() override { return keyboard_.pollWaiting(); }
  void present(const Screen&) override {}

  std::uint16_t clockTicks() override { return clock_.clockTicks(step_); }
  TimeOfDay timeOfDay() override { return clock_.timeOfDay(step_); }

  // Nothing sounds, and waiting for a sound to end takes no time.
  void startTone(int, int) override {}
  void stopSound() override {}
  double monotonicSeconds() override { return soundTime_; }
  void sleepUntil(double until) override {
    if (until > soundTime_) soundTime_ = until;
  }

  bool probeColorDisplay() override { return true; }

  // The clock reads the time of the step in progress (or of the last one, between the end
  // of a step and the next), and the step's keys enter the buffer.
  void beginGenerationStep(std::int64_t step) override;
  // Tells the observer, then throws ProgramEnd{RunComplete} once the run's steps are done.
  void generationStepsCompleted(std::int64_t completed) override;

  // Called with the count of completed steps at the start of the run and after every step.
  const SimulatedClock& clock() const { return clock_; }

  using StepObserver = std::function<void(std::int64_t completed)>;
  void observeSteps(StepObserver observer) { stepObserver_ = std::move(observer); }

 private:
  ScriptedKeyboard keyboard_;
  SimulatedClock clock_;
  std::int64_t steps_;
  std::int64_t step_ = 0;
  double soundTime_ = 0.0;
  StepObserver stepObserver_;
};

}  // namespace z::headless
