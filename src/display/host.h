#pragma once
// What the program needs from the machine it runs on. The display services (screen,
// keyboard, sound, clock) are built on this; the platform backends (a real window with
// audio, or the headless runner) implement it. Program logic never sees a backend directly.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace z {

class Screen;

struct TimeOfDay {
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
  int hundredths = 0;

  bool operator==(const TimeOfDay&) const = default;
};

// How a save command ("s", "S") went, for a host that tells the user.
struct SaveOutcome {
  std::string name;            // the program's name of the file, A:Z3.PRM; empty: none was built
  std::filesystem::path path;  // where that file lies on this machine, in full; empty: nowhere
  std::int16_t errorCode = 0;  // the save's first error; 0: saved
};

class Host {
 public:
  virtual ~Host() = default;

  // Keyboard. pollKey never waits: the next key from the type-ahead buffer, or "".
  // A key is one character, or character 0 followed by the scan code for an extended key.
  virtual std::string pollKey() = 0;
  // A poll from a loop that does nothing but wait for a key (title, help, frozen display,
  // editor, line entry). It may wait briefly for a key so that waiting does not burn a core;
  // it returns "" when none came.
  virtual std::string pollKeyWaiting() = 0;

  // Presentation: called at every poll with the current screen. The backend copies what it
  // needs when it is time for a new frame; otherwise it returns at once.
  virtual void present(const Screen& screen) = 0;
  // The screen the program draws on, once, on the program's thread: a host that draws its
  // figures again at its own resolution follows its drawing calls from there.
  virtual void watchScreen(Screen& screen) { (void)screen; }

  // Clock: timer ticks since midnight (18.2 a second, low 16 bits) and the time of day.
  virtual std::uint16_t clockTicks() = 0;
  virtual TimeOfDay timeOfDay() = 0;

  // Tone generator. startTone sounds a square wave for a duration in 32nds of a clock tick
  // (2048 / 1193180 s each), replacing anything still sounding; a frequency of 0 is silence
  // for that long. stopSound silences at once.
  virtual void startTone(int frequency, int durationIn32ndTicks) = 0;
  virtual void stopSound() = 0;
  // Monotonic time in seconds for the sound queue, and a wait until such a time.
  virtual double monotonicSeconds() = 0;
  virtual void sleepUntil(double monotonicSeconds) = 0;

  // Whether a colour graphics display can be shown (the start-up display check).
  virtual bool probeColorDisplay() = 0;

  // Generation-step boundaries, for a host that runs to a script (the headless runner):
  // called before step `step` (0 = the run's first) and whenever `completed` steps are done,
  // before a new pattern that the last step asked for is started. Either may end the run.
  virtual void beginGenerationStep(std::int64_t step) { (void)step; }
  virtual void generationStepsCompleted(std::int64_t completed) { (void)completed; }

  // How the host may learn the code of the pattern on the screen (empty before the first
  // pattern), for a user who asks for it: set while the program runs, cleared (empty
  // function) before it ends. The host calls it only on the program's thread, from a poll.
  virtual void setPatternCodeSource(std::function<std::string()> source) { (void)source; }
  // After every save command, saved or not. The program shows nothing of it (a failure
  // sounds the error cue); a host may tell the user.
  virtual void saveFinished(const SaveOutcome& outcome) { (void)outcome; }
};

}  // namespace z
