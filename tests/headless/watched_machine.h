#pragma once
// The headless machine under a host that a test watches: every call but present() goes to
// the machine as it is, so a run is exactly z-render's, and the test sees each screen shown.
#include "display/host.h"
#include "platform/headless/headless_host.h"

namespace z::test {

class WatchedMachine : public Host {
 public:
  explicit WatchedMachine(headless::HeadlessHost& machine) : machine_(machine) {}

  std::string pollKey() override { return machine_.pollKey(); }
  std::string pollKeyWaiting() override { return machine_.pollKeyWaiting(); }
  std::uint16_t clockTicks() override { return machine_.clockTicks(); }
  TimeOfDay timeOfDay() override { return machine_.timeOfDay(); }
  void startTone(int frequency, int duration) override { machine_.startTone(frequency, duration); }
  void stopSound() override { machine_.stopSound(); }
  double monotonicSeconds() override { return machine_.monotonicSeconds(); }
  void sleepUntil(double seconds) override { machine_.sleepUntil(seconds); }
  bool probeColorDisplay() override { return true; }
  void beginGenerationStep(std::int64_t step) override { machine_.beginGenerationStep(step); }
  void generationStepsCompleted(std::int64_t completed) override {
    machine_.generationStepsCompleted(completed);
  }

 private:
  headless::HeadlessHost& machine_;
};

}  // namespace z::test
