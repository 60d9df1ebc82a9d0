#pragma once
// The host in a browser page. The program runs on the page's own thread and gives control
// back to the page at keyboard polls once a frame's time has passed (and whenever it waits),
// so that the page stays responsive and a key acts within one frame. The page paints the
// screen into its canvas at its own display frames, never more often, by asking for a frame
// between two of the program's turns (see paint); keys, tones, the clock and the drives'
// storage are the page's (see page/z-page.js).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "display/host.h"
#include "display/type_ahead.h"
#include "platform/web/web_options.h"
#include "present/screen_snapshot.h"
#include "present/step_pacer.h"
#include "present/system_clock.h"

namespace z::web {

// The pattern on screen as the page links to it: its code and the run's step it began at
// (an empty code before the first pattern).
struct PatternOnScreen {
  std::string code;
  std::int64_t firstStep = 0;
};

// What the page asks of the run's patterns, answered by the program's side, which the host
// calls only where the program's state is whole: at a key poll for the pattern on screen,
// between two generation steps for a pattern of the collection to start.
struct PatternService {
  std::function<PatternOnScreen()> onScreen;
  std::function<void(int index)> startFromCollection;
};

class WebHost final : public Host {
 public:
  explicit WebHost(const WebRunOptions& options);

  std::string pollKey() override;
  std::string pollKeyWaiting() override;
  // The page paints at its own frames (paint), so a poll has nothing to show.
  void present(const Screen& /*screen*/) override {}
  std::uint16_t clockTicks() override;
  TimeOfDay timeOfDay() override;
  void startTone(int frequency, int durationIn32ndTicks) override;
  void stopSound() override;
  double monotonicSeconds() override;
  void sleepUntil(double monotonicSeconds) override;
  bool probeColorDisplay() override { return true; }
  void beginGenerationStep(std::int64_t step) override;
  void generationStepsCompleted(std::int64_t completed) override;

  // A new run on the same page ("Start again"), whose patterns `patterns` serves: no keys or
  // steps of the run before carry over; the speed the user chose stays.
  void beginRun(PatternService patterns);
  // Paints the screen into the page's canvas when it changed since the last frame painted
  // (or the cursor blinked); the page calls this once per display frame.
  void paint(const Screen& screen);
  // Tells the page that the run has ended: "ended" (by "e" or Ctrl-Break) or "run-complete"
  // (after the steps asked for), and the pattern left on screen, for a link to it.
  void reportEnd(const char* how);

 private:
  // Gives the page `seconds` (0: one turn of its event loop); a key press ends the pause
  // early when `untilKey`.
  void pause(double seconds, bool untilKey);
  void yieldWhenFrameDue();
  void waitUntilStepDue();
  // The page learns the steps completed and the steps whose drawing is on screen (one more
  // while a step is under way: it reads keys after drawing).
  void tellSteps();
  // Moves every key the page holds into the type-ahead buffer, then takes the oldest.
  std::string nextKey();
  // Ctrl+F11 and Ctrl+F12, or the page's speed control: a new pace, shown on the page.
  void setSpeed(std::optional<int> speed);
  // After "s" or "S" has been carried out, the page says what became of the save.
  void reportSaveCommand();
  void tellPatternOnScreen();
  // A pattern of the collection the page asked for starts once the keys typed before it are
  // read.
  void startRequestedPattern();

  WebRunOptions options_;
  TypeAhead keys_;
  present::LocalClock localClock_;
  present::ScreenSnapshot snapshot_;
  std::vector<std::uint32_t> frame_;
  std::vector<std::uint8_t> rgba_;
  const Screen* shownScreen_ = nullptr;
  std::uint64_t shownRevision_ = 0;
  bool shownCursorLit_ = false;
  double nextYield_ = 0.0;
  int pollsSinceClock_ = 0;
  present::StepPacer pacer_;
  std::int64_t stepsCompleted_ = 0;
  bool stepDrawing_ = false;
  // The save key the program took last, until the poll after it.
  std::string saveKeyTaken_;
  PatternService patterns_;
  std::optional<int> requestedPattern_;
};

// Tells the page that the options could not be read (the error is on its status line).
void reportBadOptions();

// Waits until the page asks for a new run.
void waitForStartAgain();

}  // namespace z::web
