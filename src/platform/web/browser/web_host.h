#pragma once
// The host in a browser page. The program runs on the page's own thread and gives control
// back to the page at keyboard polls once a frame's time has passed (and whenever it waits),
// so that the page stays responsive and a key acts within one frame. The screen is painted
// into the page's canvas at those moments; keys, tones, the clock and the drives' storage
// are the page's (see page/z-page.js).
#include <cstdint>
#include <string>
#include <vector>

#include "display/host.h"
#include "display/type_ahead.h"
#include "platform/web/web_options.h"
#include "present/screen_snapshot.h"
#include "present/step_pacer.h"
#include "present/system_clock.h"

namespace z::web {

class WebHost final : public Host {
 public:
  explicit WebHost(const WebRunOptions& options);

  std::string pollKey() override;
  std::string pollKeyWaiting() override;
  void present(const Screen& screen) override;
  std::uint16_t clockTicks() override;
  TimeOfDay timeOfDay() override;
  void startTone(int frequency, int durationIn32ndTicks) override;
  void stopSound() override;
  double monotonicSeconds() override;
  void sleepUntil(double monotonicSeconds) override;
  bool probeColorDisplay() override { return true; }
  void beginGenerationStep(std::int64_t step) override;
  void generationStepsCompleted(std::int64_t completed) override;

  // Paints the screen into the canvas now (the run's last picture).
  void showScreen();

 private:
  // Gives the page `seconds` (0: one turn of its event loop); a key press ends the pause
  // early when `untilKey`.
  void pause(double seconds, bool untilKey);
  void yieldWhenFrameDue();
  // Moves every key the page holds into the type-ahead buffer, then takes the oldest.
  std::string nextKey();
  // Ctrl+F11 and Ctrl+F12: the next speed down or up the ladder, shown in the page's title.
  void changeSpeed(bool faster);

  WebRunOptions options_;
  TypeAhead keys_;
  present::LocalClock localClock_;
  const Screen* screen_ = nullptr;
  present::ScreenSnapshot snapshot_;
  std::vector<std::uint32_t> frame_;
  std::vector<std::uint8_t> rgba_;
  std::uint64_t shownRevision_ = 0;
  bool shownOnce_ = false;
  bool shownCursorLit_ = false;
  double nextYield_ = 0.0;
  int pollsSinceClock_ = 0;
  present::StepPacer pacer_;
  std::int64_t stepsCompleted_ = 0;
};

// Tells the page that the program has ended: "ended" (by "e" or Ctrl-Break), "run-complete"
// (after the steps asked for) or "bad-options".
void reportEnd(const char* how);

}  // namespace z::web
