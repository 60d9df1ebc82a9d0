/*
 * Runs the program inside a browser page by calling the page's JavaScript and handing control back
 * at chosen points. Polls and waits give up control through pause(), which suspends the program so
 * that the page can handle its events and call paint(). nextKey() moves the page's key presses
 * into the type-ahead buffer and carries out page requests met on the way, except a collection
 * pattern, which is held until a generation step begins with no typed keys left. One host can
 * serve several runs, so beginRun() has to clear the state of the run before.
 */
#include "platform/web/browser/web_host.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>
#include <utility>

#include "display/machine.h"
#include "display/program_end.h"
#include "platform/web/dom_key_translator.h"
#include "platform/web/speed_choices.h"
#include "present/frame_painter.h"
#include "present/system_clock.h"
#include "present/window_title.h"

// The page's side of the host lives in page/z-page.js as Module.zPage.
// The page's functions, in its own language (clang-format would break its arrows).
// NOLINTBEGIN
// clang-format off
EM_JS(int, z_page_next_key, (char* name, int size), {
  const press = Module.zPage.takeKey();
  if (!press) return -1;
  if (press.speed !== undefined) {
    stringToUTF8(press.speed, name, size);
    // The modifier bits below add up to at most 15, so results from 16 up cannot be mistaken for a
    // key press. They must match the constants that nextKey() compares against.
    return 16;
  }
  if (press.patternOnScreen) return 17;
  if (press.collectionPattern !== undefined) {
    stringToUTF8(String(press.collectionPattern), name, size);
    return 18;
  }
  stringToUTF8(press.key, name, size);
  return (press.shift ? 1 : 0) | (press.ctrl ? 2 : 0) | (press.alt ? 4 : 0) |
         (press.altGraph ? 8 : 0);
});
// The page gets a view into the program's memory, not a copy, and the next paint overwrites the
// same bytes. The view is made anew on each call because growing the memory would detach an older
// one.
EM_JS(void, z_page_show_frame, (const std::uint8_t* rgba, int width, int height, int text), {
  Module.zPage.showFrame(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height,
                         text !== 0);
});
EM_JS(void, z_page_start_tone, (int frequency, double seconds), {
  Module.zPage.startTone(frequency, seconds);
});
EM_JS(void, z_page_steps, (double completed, double drawn), {
  Module.zPage.stepsCompleted = completed;
  Module.zPage.stepsDrawn = drawn;
});
EM_JS(void, z_page_stop_sound, (), { Module.zPage.stopSound(); });
EM_JS(void, z_page_show_speed, (const char* title, int speed, const char* choices), {
  document.title = UTF8ToString(title);
  Module.zPage.showSpeed(speed, UTF8ToString(choices));
});
EM_JS(void, z_page_save_command_done, (int picture), {
  Module.zPage.saveCommandDone(picture !== 0);
});
// The program is suspended here until the page's promise settles, so the page can call back into
// the host, paint() included, before this returns.
EM_ASYNC_JS(void, z_page_pause, (double milliseconds, int untilKey), {
  await Module.zPage.pause(milliseconds, untilKey !== 0);
});
EM_JS(void, z_page_pattern_on_screen, (const char* code, double firstStep), {
  Module.zPage.patternOnScreen(UTF8ToString(code), firstStep);
});
EM_JS(void, z_page_collection_pattern_started, (int index), {
  Module.zPage.collectionPatternStarted(index);
});
EM_JS(void, z_page_report_end, (const char* how), {
  Module.zPage.programEnded(UTF8ToString(how));
});
EM_ASYNC_JS(void, z_page_wait_for_start_again, (), {
  await Module.zPage.startAgainRequested();
});
// clang-format on
// NOLINTEND

namespace z::web {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kPollsPerClockReading = 16;
// A waiting poll gives the page this long before its loop runs again.
constexpr double kKeyWaitSeconds = 0.015;

// What z_page_next_key returns for the page's requests: a choice in its speed control, the
// pattern on screen (for a link) and a pattern of the collection (its index as the name).
constexpr int kSpeedChoice = 16;
constexpr int kPatternOnScreen = 17;
constexpr int kCollectionPattern = 18;

constexpr std::size_t kFramePixels = std::size_t{present::kFrameWidth} * present::kFrameHeight;

double nowSeconds() { return emscripten_get_now() / 1000.0; }

}  // namespace

// Both pixel buffers get their full size here, and paint() indexes them without checking. The
// pacer already has the speed; setSpeed() is called so that the page shows it too.
WebHost::WebHost(const WebRunOptions& options)
    : options_(options), frame_(kFramePixels), rgba_(kFramePixels * 4), pacer_(options.speed) {
  setSpeed(options.speed);
}

void WebHost::beginRun(PatternService patterns) {
  keys_ = TypeAhead{};
  stepsCompleted_ = 0;
  saveKeyTaken_.clear();
  patterns_ = std::move(patterns);
  requestedPattern_.reset();
  // Forgetting the screen forces the first paint of the new run, even if its screen has the
  // address and revision of the last one painted.
  shownScreen_ = nullptr;
  stepDrawing_ = false;
  z_page_steps(0.0, 0.0);
}

// No speed reaches the page as 0, as it has no other way to see an empty optional.
void WebHost::setSpeed(std::optional<int> speed) {
  pacer_.setRate(speed);
  const std::string choices = speedChoicesText(speedChoices(speed));
  z_page_show_speed(present::windowTitle(speed, "").c_str(), speed.value_or(0), choices.c_str());
}

std::string WebHost::nextKey() {
  std::array<char, 64> name{};
  for (;;) {
    const int modifiers = z_page_next_key(name.data(), static_cast<int>(name.size()));
    if (modifiers < 0) break;
    if (modifiers == kSpeedChoice) {
      // The page offers only the speeds it was given; anything else leaves the pace alone.
      const SpeedChoice choice = readSpeedChoice(name.data());
      if (choice.understood) setSpeed(choice.speed);
      continue;
    }
    if (modifiers == kPatternOnScreen) {
      tellPatternOnScreen();
      continue;
    }
    if (modifiers == kCollectionPattern) {
      // Keys typed after it wait in the page until the pattern has started.
      const std::string_view text(name.data());
      // from_chars leaves the index untouched when the text is no number or does not fit, so -1 is
      // what gets passed on then.
      int index = -1;
      std::from_chars(text.data(), text.data() + text.size(), index);
      requestedPattern_ = index;
      break;
    }
    // The press only views the name buffer, which the next turn of the loop overwrites, so it must
    // be translated before then. As an example, modifiers of 5 mean Shift and Alt.
    const DomKeyPress press{name.data(), (modifiers & 1) != 0, (modifiers & 2) != 0,
                            (modifiers & 4) != 0, (modifiers & 8) != 0};
    if (const std::optional<PageCommand> command = pageHotkey(press)) {
      setSpeed(*command == PageCommand::Faster ? present::fasterSpeed(pacer_.rate())
                                               : present::slowerSpeed(pacer_.rate()));
      continue;
    }
    std::string key = translateDomKey(press);
    if (!key.empty()) keys_.push(std::move(key));
  }
  std::string key = keys_.take();
  if (key == "s" || key == "S") saveKeyTaken_ = key;
  return key;
}

// Called at the start of a poll: the program asks for another key only once it has dealt with the
// last one. Clearing the key keeps one save from being reported twice.
void WebHost::reportSaveCommand() {
  if (saveKeyTaken_.empty()) return;
  z_page_save_command_done(saveKeyTaken_ == "S" ? 1 : 0);
  saveKeyTaken_.clear();
}

std::string WebHost::pollKey() {
  reportSaveCommand();
  yieldWhenFrameDue();
  return nextKey();
}

void WebHost::tellPatternOnScreen() {
  const PatternOnScreen shown = patterns_.onScreen ? patterns_.onScreen() : PatternOnScreen{};
  z_page_pattern_on_screen(shown.code.c_str(), static_cast<double>(shown.firstStep));
}

void WebHost::startRequestedPattern() {
  const int index = *requestedPattern_;
  // The request is cleared before the callback runs, so a callback that throws does not leave it
  // to be started again.
  requestedPattern_.reset();
  if (patterns_.startFromCollection) patterns_.startFromCollection(index);
  z_page_collection_pattern_started(index);
}

// The result may still be empty after the wait, so the caller has to poll again.
std::string WebHost::pollKeyWaiting() {
  reportSaveCommand();
  std::string key = nextKey();
  if (!key.empty()) return key;
  pause(kKeyWaitSeconds, true);
  return nextKey();
}

void WebHost::yieldWhenFrameDue() {
  // Reading the page's clock costs a call out of the program: at a few microseconds a step,
  // every 16th poll still finds the frame's end well within a millisecond.
  if (++pollsSinceClock_ < kPollsPerClockReading) return;
  pollsSinceClock_ = 0;
  const double now = nowSeconds();
  if (now < nextYield_) return;
  pause(0.0, false);
  // The clock is read again after the pause, so time the page used does not count against the
  // program's next frame.
  nextYield_ = nowSeconds() + kFrameSeconds;
}

void WebHost::paint(const Screen& screen) {
  const bool cursorLit = present::cursorLitAt(nowSeconds());
  const bool cursorShown = screen.mode() == kTextMode && screen.cursorVisible();
  // The blink phase counts only while a cursor is shown; otherwise an unchanged screen would be
  // repainted at every blink.
  if (shownScreen_ == &screen && screen.revision() == shownRevision_ &&
      (!cursorShown || cursorLit == shownCursorLit_)) {
    return;
  }
  present::captureSnapshot(screen, snapshot_);
  present::paintFrame(snapshot_, cursorLit, frame_);
  // 0xAARRGGBB pixels become the canvas's R, G, B, A bytes.
  for (std::size_t i = 0; i < kFramePixels; ++i) {
    // For example, 0xFF102030 is stored as the bytes 10, 20, 30, FF.
    const std::uint32_t pixel = frame_[i];
    rgba_[4 * i] = static_cast<std::uint8_t>(pixel >> 16);
    rgba_[4 * i + 1] = static_cast<std::uint8_t>(pixel >> 8);
    rgba_[4 * i + 2] = static_cast<std::uint8_t>(pixel);
    rgba_[4 * i + 3] = static_cast<std::uint8_t>(pixel >> 24);
  }
  z_page_show_frame(rgba_.data(), present::kFrameWidth, present::kFrameHeight,
                    screen.mode() == kTextMode ? 1 : 0);
  shownScreen_ = &screen;
  shownRevision_ = screen.revision();
  shownCursorLit_ = cursorLit;
}

// With 5 steps completed and a sixth under way, the page is told 5 and 6.
void WebHost::tellSteps() {
  z_page_steps(static_cast<double>(stepsCompleted_),
               static_cast<double>(stepsCompleted_ + (stepDrawing_ ? 1 : 0)));
}

void WebHost::pause(double seconds, bool untilKey) {
  tellSteps();
  z_page_pause(std::max(0.0, seconds) * 1000.0, untilKey ? 1 : 0);
}

std::uint16_t WebHost::clockTicks() {
  return present::ticksAfterMidnight(localClock_.read().secondsSinceMidnight);
}

TimeOfDay WebHost::timeOfDay() { return localClock_.read().time; }

void WebHost::startTone(int frequency, int durationIn32ndTicks) {
  if (options_.mute) return;
  // The product is taken in 64 bits so that a long duration cannot overflow an int.
  const double seconds =
      static_cast<double>(std::int64_t{durationIn32ndTicks} * kTimerCountsPer32ndTick) /
      static_cast<double>(kTimerHz);
  z_page_start_tone(frequency, seconds);
}

void WebHost::stopSound() { z_page_stop_sound(); }

double WebHost::monotonicSeconds() { return nowSeconds(); }

void WebHost::sleepUntil(double monotonicSeconds) {
  // The loop checks the clock after each pause, so a pause that ends early is followed by another
  // for the time left.
  for (double now = nowSeconds(); now < monotonicSeconds; now = nowSeconds()) {
    pause(monotonicSeconds - now, false);
  }
  nextYield_ = nowSeconds() + kFrameSeconds;
}

void WebHost::beginGenerationStep(std::int64_t /*step*/) {
  // Keys typed before the request are still in the buffer, so the pattern waits for a step that
  // finds it empty.
  if (requestedPattern_ && keys_.empty()) startRequestedPattern();
  if (pacer_.rate() || pacer_.rateChanged()) waitUntilStepDue();
  stepDrawing_ = true;
}

void WebHost::waitUntilStepDue() {
  const auto now = present::StepPacer::Clock::now();
  const auto due = pacer_.nextStepDue(now);
  // A key waiting, or one that comes during the wait, lets the step run now: it reads the
  // key at its end.
  if (due <= now || !keys_.empty()) return;
  pause(std::chrono::duration<double>(due - now).count(), true);
  nextYield_ = nowSeconds() + kFrameSeconds;
}

void WebHost::generationStepsCompleted(std::int64_t completed) {
  // The count is stored before the limit can throw, so reportEnd() still tells the page about the
  // last step.
  stepsCompleted_ = completed;
  stepDrawing_ = false;
  if (options_.stepLimit && completed >= *options_.stepLimit) {
    throw ProgramEnd{ProgramEnd::Reason::RunComplete};
  }
}

void WebHost::reportEnd(const char* how) {
  // No poll follows the end of a run, so a save still unreported is told here, and the final
  // counts and pattern go out before the end itself.
  reportSaveCommand();
  tellSteps();
  tellPatternOnScreen();
  z_page_report_end(how);
}

void reportBadOptions() { z_page_report_end("bad-options"); }

void waitForStartAgain() { z_page_wait_for_start_again(); }

}  // namespace z::web
