#include "platform/web/browser/web_host.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <utility>

#include "display/machine.h"
#include "display/program_end.h"
#include "platform/web/dom_key_translator.h"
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
  stringToUTF8(press.key, name, size);
  return (press.shift ? 1 : 0) | (press.ctrl ? 2 : 0) | (press.alt ? 4 : 0) |
         (press.altGraph ? 8 : 0);
});
EM_JS(void, z_page_show_frame, (const std::uint8_t* rgba, int width, int height), {
  Module.zPage.showFrame(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height);
});
EM_JS(void, z_page_start_tone, (int frequency, double seconds), {
  Module.zPage.startTone(frequency, seconds);
});
EM_JS(void, z_page_steps_completed, (double steps), { Module.zPage.stepsCompleted = steps; });
EM_JS(void, z_page_stop_sound, (), { Module.zPage.stopSound(); });
EM_JS(void, z_page_set_title, (const char* title), { document.title = UTF8ToString(title); });
EM_ASYNC_JS(void, z_page_pause, (double milliseconds, int untilKey), {
  await Module.zPage.pause(milliseconds, untilKey !== 0);
});
EM_JS(void, z_page_report_end, (const char* how), {
  Module.zPage.programEnded(UTF8ToString(how));
});
// clang-format on
// NOLINTEND

namespace z::web {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kPollsPerClockReading = 16;
// A waiting poll gives the page this long before its loop runs again.
constexpr double kKeyWaitSeconds = 0.015;

constexpr std::size_t kFramePixels = std::size_t{present::kFrameWidth} * present::kFrameHeight;

double nowSeconds() { return emscripten_get_now() / 1000.0; }

}  // namespace

WebHost::WebHost(const WebRunOptions& options)
    : options_(options), frame_(kFramePixels), rgba_(kFramePixels * 4), pacer_(options.speed) {
  z_page_set_title(present::windowTitle(pacer_.rate(), "").c_str());
}

void WebHost::changeSpeed(bool faster) {
  pacer_.setRate(faster ? present::fasterSpeed(pacer_.rate())
                        : present::slowerSpeed(pacer_.rate()));
  z_page_set_title(present::windowTitle(pacer_.rate(), "").c_str());
}

std::string WebHost::nextKey() {
  std::array<char, 64> name{};
  for (;;) {
    const int modifiers = z_page_next_key(name.data(), static_cast<int>(name.size()));
    if (modifiers < 0) return keys_.take();
    const DomKeyPress press{name.data(), (modifiers & 1) != 0, (modifiers & 2) != 0,
                            (modifiers & 4) != 0, (modifiers & 8) != 0};
    if (const std::optional<PageCommand> command = pageHotkey(press)) {
      changeSpeed(*command == PageCommand::Faster);
      continue;
    }
    std::string key = translateDomKey(press);
    if (!key.empty()) keys_.push(std::move(key));
  }
}

std::string WebHost::pollKey() {
  yieldWhenFrameDue();
  return nextKey();
}

std::string WebHost::pollKeyWaiting() {
  std::string key = nextKey();
  if (!key.empty()) return key;
  showScreen();
  pause(kKeyWaitSeconds, true);
  return nextKey();
}

void WebHost::present(const Screen& screen) { screen_ = &screen; }

void WebHost::yieldWhenFrameDue() {
  // Reading the page's clock costs a call out of the program: at a few microseconds a step,
  // every 16th poll still finds the frame's end well within a millisecond.
  if (++pollsSinceClock_ < kPollsPerClockReading) return;
  pollsSinceClock_ = 0;
  const double now = nowSeconds();
  if (now < nextYield_) return;
  showScreen();
  pause(0.0, false);
  nextYield_ = nowSeconds() + kFrameSeconds;
}

void WebHost::showScreen() {
  z_page_steps_completed(static_cast<double>(stepsCompleted_));
  if (screen_ == nullptr) return;
  const bool cursorLit = present::cursorLitAt(nowSeconds());
  const bool cursorShown = screen_->mode() == kTextMode && screen_->cursorVisible();
  if (shownOnce_ && screen_->revision() == shownRevision_ &&
      (!cursorShown || cursorLit == shownCursorLit_)) {
    return;
  }
  present::captureSnapshot(*screen_, snapshot_);
  present::paintFrame(snapshot_, cursorLit, frame_);
  // 0xAARRGGBB pixels become the canvas's R, G, B, A bytes.
  for (std::size_t i = 0; i < kFramePixels; ++i) {
    const std::uint32_t pixel = frame_[i];
    rgba_[4 * i] = static_cast<std::uint8_t>(pixel >> 16);
    rgba_[4 * i + 1] = static_cast<std::uint8_t>(pixel >> 8);
    rgba_[4 * i + 2] = static_cast<std::uint8_t>(pixel);
    rgba_[4 * i + 3] = static_cast<std::uint8_t>(pixel >> 24);
  }
  z_page_show_frame(rgba_.data(), present::kFrameWidth, present::kFrameHeight);
  shownRevision_ = screen_->revision();
  shownCursorLit_ = cursorLit;
  shownOnce_ = true;
}

void WebHost::pause(double seconds, bool untilKey) {
  z_page_pause(std::max(0.0, seconds) * 1000.0, untilKey ? 1 : 0);
}

std::uint16_t WebHost::clockTicks() {
  return present::ticksAfterMidnight(localClock_.read().secondsSinceMidnight);
}

TimeOfDay WebHost::timeOfDay() { return localClock_.read().time; }

void WebHost::startTone(int frequency, int durationIn32ndTicks) {
  if (options_.mute) return;
  const double seconds =
      static_cast<double>(std::int64_t{durationIn32ndTicks} * kTimerCountsPer32ndTick) /
      static_cast<double>(kTimerHz);
  z_page_start_tone(frequency, seconds);
}

void WebHost::stopSound() { z_page_stop_sound(); }

double WebHost::monotonicSeconds() { return nowSeconds(); }

void WebHost::sleepUntil(double monotonicSeconds) {
  for (double now = nowSeconds(); now < monotonicSeconds; now = nowSeconds()) {
    showScreen();
    pause(monotonicSeconds - now, false);
  }
  nextYield_ = nowSeconds() + kFrameSeconds;
}

void WebHost::beginGenerationStep(std::int64_t /*step*/) {
  if (!pacer_.rate() && !pacer_.rateChanged()) return;
  const auto now = present::StepPacer::Clock::now();
  const auto due = pacer_.nextStepDue(now);
  // A key waiting, or one that comes during the wait, lets the step run now: it reads the
  // key at its end.
  if (due <= now || !keys_.empty()) return;
  showScreen();
  pause(std::chrono::duration<double>(due - now).count(), true);
  nextYield_ = nowSeconds() + kFrameSeconds;
}

void reportEnd(const char* how) { z_page_report_end(how); }

void WebHost::generationStepsCompleted(std::int64_t completed) {
  stepsCompleted_ = completed;
  if (options_.stepLimit && completed >= *options_.stepLimit) {
    throw ProgramEnd{ProgramEnd::Reason::RunComplete};
  }
}

}  // namespace z::web
