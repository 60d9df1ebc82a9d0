#pragma once
// A host for unit tests: keys from a queue, a clock that stands still unless told, sounds
// and save outcomes recorded, waiting loops that end the program (ProgramEnd) when the queue
// runs dry.
#include <deque>
#include <string>
#include <vector>

#include "display/host.h"
#include "display/program_end.h"

namespace z::test {

struct StartedSound {
  int frequency;
  int durationIn32ndTicks;
  double at;
};

class TestHost : public Host {
 public:
  std::deque<std::string> keys;
  TimeOfDay time{12, 0, 0, 0};
  std::uint16_t ticks = 0;
  double now = 0.0;
  bool colorDisplay = true;
  std::vector<StartedSound> sounds;
  int stops = 0;
  int presents = 0;
  std::vector<SaveOutcome> saves;

  void pushKeys(std::initializer_list<std::string> ks) { keys.insert(keys.end(), ks); }
  void type(const std::string& text) {
    for (char c : text) keys.emplace_back(1, c);
  }

  std::string pollKey() override { return take(); }
  std::string pollKeyWaiting() override {
    if (keys.empty()) throw ProgramEnd{ProgramEnd::Reason::ScriptExhausted};
    return take();
  }
  void present(const Screen&) override { ++presents; }
  std::uint16_t clockTicks() override { return ticks; }
  TimeOfDay timeOfDay() override { return time; }
  void startTone(int frequency, int durationIn32ndTicks) override {
    sounds.push_back({frequency, durationIn32ndTicks, now});
  }
  void stopSound() override { ++stops; }
  double monotonicSeconds() override { return now; }
  void sleepUntil(double t) override {
    if (t > now) now = t;
  }
  bool probeColorDisplay() override { return colorDisplay; }
  void saveFinished(const SaveOutcome& outcome) override { saves.push_back(outcome); }

 private:
  std::string take() {
    if (keys.empty()) return "";
    std::string k = keys.front();
    keys.pop_front();
    return k;
  }
};

}  // namespace z::test
