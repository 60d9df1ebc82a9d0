/*
 * Carries screens from the program thread to the window, and keys the other way. Each turn of the
 * event loop handles waiting events, takes pattern codes that have been answered, asks for the
 * newest screen, draws it as the fine look or the exact picture, and then waits out the refresh
 * period. The key queue also takes jobs posted by the main thread; their answers come back through
 * a list under a mutex. The title, notice, screenshot queue and recorder are used in the loop
 * without a lock, so they must stay on its thread.
 */
#include "platform/sdl/sdl_window_host.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <iostream>

#include "platform/cli/data_folder.h"
#include "platform/pictures/color_picture.h"
#include "platform/sdl/sdl_tone_output.h"
#include "platform/sdl/window_hotkeys.h"
#include "present/frame_painter.h"
#include "present/message_texts.h"
#include "present/window_title.h"

namespace z::sdl {
namespace {

using Clock = std::chrono::steady_clock;

// How long a waiting poll waits for a key before it lets its loop run again.
constexpr std::chrono::milliseconds kKeyWait{15};
// How long the title tells where a screenshot or a recording went.
constexpr std::chrono::seconds kNoticeTime{2};
// The window's keys stay longer than a message: they are read, not glanced at.
constexpr std::chrono::seconds kKeysTime{8};
// A pattern's code over the picture: lines that fit the smallest window whole.
constexpr std::size_t kCodeLineWidth = 48;

// The recording zoom from the command line goes unchanged to pixelScaleFor, so the two limits must
// agree; the build stops if one moves alone.
static_assert(cli::kMaxRecordZoom == pictures::kMaxZoom);

// localtime_r fills the caller's own struct, where std::localtime would share one buffer between
// threads.
std::tm localTimeNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

// A steady clock counts from an arbitrary start, so these seconds serve only for differences and
// phases, not as a time of day.
double seconds(Clock::time_point time) {
  return std::chrono::duration<double>(time.time_since_epoch()).count();
}

}  // namespace

std::unique_ptr<SdlWindowHost> SdlWindowHost::open(const cli::DesktopOptions& options,
                                                   const std::filesystem::path& dataFolder) {
  std::unique_ptr<SdlWindow> window = SdlWindow::open(options.fullScreen, options.scale);
  if (!window) return nullptr;
  // The constructor is private, which std::make_unique could not reach.
  return std::unique_ptr<SdlWindowHost>(
      new SdlWindowHost(std::move(window), options, dataFolder / cli::kScreenshotFolder));
}

// recorder_ is declared after screenshotFolder_, and its callback reads the folder through `this`
// when names are needed, so the host must stay at one address.
SdlWindowHost::SdlWindowHost(std::unique_ptr<SdlWindow> window, const cli::DesktopOptions& options,
                             std::filesystem::path screenshotFolder)
    : present::DesktopHost(options, std::make_unique<SdlToneOutput>(options.mute)),
      window_(std::move(window)),
      startsFine_(options.look == cli::Look::Fine),
      look_(options.look),
      screenshotFolder_(std::move(screenshotFolder)),
      nativeScreenshots_(options.screenshotSize == cli::ScreenshotSize::Native),
      recorder_([this] { return newRecordingNames(screenshotFolder_); },
                pictures::pixelScaleFor(options.recordZoom, options.recordAspect)) {
  if (options.stats) rateReport_.emplace(std::cerr, Clock::now(), 0);
  showTitle();
}

std::string SdlWindowHost::pollKey() { return keys_.pop(); }

std::string SdlWindowHost::pollKeyWaiting() {
  // Both waits of the program thread, here and in waitForKeyUntil, settle the fine look before
  // they block.
  fine_.settle();
  return keys_.popWaiting(kKeyWait);
}

void SdlWindowHost::present(const Screen& screen) {
  frames_.offer(screen);
  fine_.offer();
}

bool SdlWindowHost::waitForKeyUntil(present::StepPacer::Clock::time_point deadline) {
  fine_.settle();
  return keys_.waitForKey(deadline);
}

void SdlWindowHost::runEventLoop(const std::atomic<bool>& programFinished) {
  const auto period = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(window_->refreshPeriod()));
  auto nextFrame = Clock::now();
  // Acquire makes what the program thread wrote before a release store of the flag visible here.
  while (!programFinished.load(std::memory_order_acquire)) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) handle(event);
    // The flag is read without the mutex, so a turn with no answers takes no lock.
    if (codeAnswered_.load(std::memory_order_acquire)) takeCodeAnswers();
    frames_.request();
    fine_.request();
    showFrame();
    if (rateReport_) rateReport_->update(Clock::now(), stepsCompleted());
    if (!notice_.empty() && Clock::now() >= noticeUntil_) {
      notice_.clear();
      showTitle();
    }

    // Wait for the next refresh, handling events as they come.
    nextFrame = std::max(nextFrame + period, Clock::now());
    // A late frame is not caught up. With a 16 ms period, a frame due at 100 and the clock at 130,
    // the maximum of 116 and 130 gives 130, so this loop is skipped and the next frame starts at
    // once.
    for (auto now = Clock::now(); now < nextFrame; now = Clock::now()) {
      // Rounded up, since a remainder of 0.4 ms cut to 0 would make the loop spin. An event ends
      // the wait early, and the remaining time is then worked out again.
      const auto wait = std::chrono::ceil<std::chrono::milliseconds>(nextFrame - now);
      if (SDL_WaitEventTimeout(&event, static_cast<int>(wait.count())) != 0) handle(event);
    }
  }
  // z is ending: a recording still running is completed, and screenshots the program could
  // no longer name its pattern for are saved without it.
  takeCodeAnswers();
  // The answers are taken before this, so a code that has already arrived still names the
  // recording, and screenshots already answered have left the queue.
  tell(recorder_.stop(seconds(Clock::now())));
  for (const TakenScreenshot& shot : std::exchange(screenshotsTaken_, {})) {
    saveScreenshot(shot.image, shot.localTime, {});
  }
}

void SdlWindowHost::showFrame() {
  // Comes before either look is drawn, because both read windowNeedsDrawing_. The serial kept is
  // that of the message actually fetched, even if it changed between the two calls.
  if (messages().serial(Clock::now()) != shownMessage_) {
    const present::OnScreenMessage message = messages().current(Clock::now());
    window_->setOverlay(message.lines);
    shownMessage_ = message.serial;
    windowNeedsDrawing_ = true;
  }
  const bool newScreen = frames_.takeLatest(shown_, shownSerial_, changes_);
  // The recorder gets the new screen here, ahead of the choice of look, so a recording goes on
  // while the fine look is shown.
  if (newScreen && recorder_.recording()) {
    tell(recorder_.frameShown(seconds(Clock::now()), shown_));
  }
  if (showFine()) return;
  const bool cursorLit = present::cursorLitAt(seconds(Clock::now()));
  const bool cursorShown = shown_.mode == kTextMode && shown_.cursorVisible;
  // A blink redraws only when its phase differs from the one last drawn, and only in text mode
  // with the cursor visible; otherwise a still screen costs no drawing.
  if (windowNeedsDrawing_ || (cursorShown && cursorLit != shownCursorLit_)) {
    changes_.addEverything();
  }
  if (!changes_.any()) return;
  window_->show(shown_, cursorLit, changes_);
  if (rateReport_) rateReport_->frameShown();
  shownCursorLit_ = cursorLit;
  windowNeedsDrawing_ = false;
}

bool SdlWindowHost::showFine() {
  const bool fine = look_ == cli::Look::Fine;
  const present::Extent drawable = window_->drawableSize();
  // Told at every frame, so a resized window or a switched look reaches the fine look without a
  // separate call; no size means it is off.
  fine_.show(fine ? std::optional<fine::Extent>({drawable.width, drawable.height}) : std::nullopt);
  using Painted = present::FineLook::Painted;
  // Text mode always takes the exact picture. After an exact picture the window holds other
  // pixels, so the first fine frame must be painted whole, not just where it changed.
  const Painted painted =
      fine && shown_.mode == kGraphicsMode
          ? window_->showFine(fine_, shown_.pixelColors, windowNeedsDrawing_ || !fineShown_)
          : Painted::NotReady;
  if (painted == Painted::NotReady) {
    // The exact picture in its place, at once and whole.
    if (fineShown_) windowNeedsDrawing_ = true;
    fineShown_ = false;
    return false;
  }
  fineShown_ = true;
  windowNeedsDrawing_ = false;
  // A fine look that was ready but did not draw still counts as shown, yet adds nothing to the
  // frame rate.
  if (painted == Painted::Drawn && rateReport_) rateReport_->frameShown();
  return true;
}

void SdlWindowHost::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      // Closing ends only the key queue; the loop keeps running until the program thread reports
      // that it has finished.
      keys_.close();
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) keys_.close();
      // Set for every window event, whatever its kind, so resizing or uncovering the window leads
      // to a full redraw.
      windowNeedsDrawing_ = true;
      break;
    case SDL_KEYDOWN: {
      KeyAction action = translator_.keyDown(event.key.keysym.sym, event.key.keysym.mod);
      if (action.kind == KeyAction::Kind::Key) keys_.push(std::move(action.key));
      if (action.kind == KeyAction::Kind::Window) perform(action.command, event.key.repeat != 0);
      break;
    }
    case SDL_TEXTINPUT:
      for (std::string& key : translator_.textInput(event.text.text)) keys_.push(std::move(key));
      break;
    default:
      break;
  }
}

void SdlWindowHost::perform(WindowCommand command, bool repeated) {
  switch (command) {
    case WindowCommand::ToggleFullScreen:
      // Holding Alt+Enter must not flicker between window and full screen.
      if (!repeated) window_->toggleFullScreen();
      break;
    case WindowCommand::Slower:
    case WindowCommand::Faster:
      // Key repeat is accepted here, unlike for the other commands, so holding the key keeps
      // stepping the speed.
      pacer().setRate(command == WindowCommand::Slower ? present::slowerSpeed(pacer().rate())
                                                       : present::fasterSpeed(pacer().rate()));
      showMessage(present::paceMessage(pacer().rate()));
      break;
    case WindowCommand::Screenshot:
      // The picture is the one on show now; its code follows from the program thread.
      if (repeated) break;
      // Queued before the code is asked for, so the answer finds its picture waiting. Answers are
      // matched to screenshots purely by order.
      screenshotsTaken_.push_back(
          {screenImage(shown_, shownCursorLit_, nativeScreenshots_), localTimeNow()});
      askPatternCode(CodeUse::Screenshot);
      break;
    case WindowCommand::ToggleRecording:
      if (repeated) break;
      tell(recorder_.toggle(seconds(Clock::now()), shown_));
      // Toggling both starts and stops, so the state afterwards tells whether a code is needed.
      if (recorder_.recording()) {
        showMessage({"Recording", "Ctrl+F6 again saves it"});
        askPatternCode(CodeUse::Recording);
      }
      break;
    case WindowCommand::CopyPatternCode:
      if (!repeated) askPatternCode(CodeUse::Copy);
      break;
    case WindowCommand::ShowKeys:
      if (!repeated) toggleKeys();
      break;
    case WindowCommand::ToggleLook:
      if (repeated) break;
      look_ = look_ == cli::Look::Fine ? cli::Look::Exact : cli::Look::Fine;
      showMessage({look_ == cli::Look::Fine ? "Look: fine" : "Look: exact"});
      break;
  }
  showTitle();
}

void SdlWindowHost::askPatternCode(CodeUse use) {
  keys_.post([this, use] {
    // Runs on the program thread and outside the lock, so the main thread never waits for the code
    // to be worked out.
    std::string code = patternCodeOnScreen();
    {
      std::lock_guard lock(codeAnswersMutex_);
      codeAnswers_.emplace_back(use, std::move(code));
      // Set under the same lock as the list. Otherwise takeCodeAnswers could clear the flag for an
      // answer it had not yet swapped out, leaving it until the next one came.
      codeAnswered_.store(true, std::memory_order_release);
    }
  });
}

void SdlWindowHost::takeCodeAnswers() {
  std::vector<std::pair<CodeUse, std::string>> answers;
  {
    std::lock_guard lock(codeAnswersMutex_);
    // Swapping keeps the lock short: files are written and the clipboard is set after it is
    // released.
    answers.swap(codeAnswers_);
    codeAnswered_.store(false, std::memory_order_release);
  }
  for (const auto& [use, code] : answers) {
    switch (use) {
      case CodeUse::Copy:
        copyPatternCode(code);
        break;
      case CodeUse::Screenshot:
        saveScreenshot(screenshotsTaken_.front().image, screenshotsTaken_.front().localTime, code);
        screenshotsTaken_.pop_front();
        break;
      case CodeUse::Recording:
        recorder_.namePattern(code);
        break;
    }
  }
}

void SdlWindowHost::copyPatternCode(const std::string& code) {
  // Only copying gives up on an empty code; a screenshot is still saved with one.
  if (code.empty()) {
    showNotice("no pattern on screen yet", {"No pattern on screen yet"});
    return;
  }
  // SDL returns 0 on success. After a failure the code is still shown and printed, so it can be
  // copied by hand.
  const bool copied = SDL_SetClipboardText(code.c_str()) == 0;
  if (!copied) std::cerr << "z: cannot copy to the clipboard: " << SDL_GetError() << std::endl;
  showNotice((copied ? "copied pattern code " : "pattern code ") + code,
             present::patternCodeMessage(copied ? "Pattern code copied" : "Pattern code", code,
                                         kCodeLineWidth));
  std::cout << "pattern code " << code << std::endl;
}

void SdlWindowHost::saveScreenshot(const ScreenImage& image, std::tm localTime,
                                   const std::string& code) {
  // The namespace is spelled out because the plain name would find this member function instead.
  const SavedScreenshot saved = sdl::saveScreenshot(image, code, screenshotFolder_, localTime);
  if (saved.file) {
    std::cout << saved.file->string() << std::endl;
    showNotice(saved.file->string(), {"Screenshot saved", saved.file->string()});
  } else {
    std::cerr << "z: " << saved.failure << std::endl;
    showNotice(saved.failure, {"No screenshot: " + saved.failure});
  }
}

void SdlWindowHost::showNotice(std::string notice, std::vector<std::string> message) {
  notice_ = std::move(notice);
  // A newer notice replaces the old one and starts the time again; the event loop clears it once
  // this moment has passed.
  noticeUntil_ = Clock::now() + kNoticeTime;
  showMessage(std::move(message));
  showTitle();
}

void SdlWindowHost::tell(const std::optional<WindowRecorder::Outcome>& outcome) {
  if (!outcome) return;
  (outcome->saved ? std::cout : std::cerr) << "z: " << outcome->message << std::endl;
  showNotice(outcome->message, {outcome->message});
}

void SdlWindowHost::showMessage(std::vector<std::string> lines) {
  messages().show(std::move(lines), Clock::now());
}

void SdlWindowHost::toggleKeys() {
  // Serial 0 stands for keys never shown. If another message has replaced the keys, the serials
  // differ and the keys are shown again rather than hidden.
  if (keysMessage_ != 0 && messages().current(Clock::now()).serial == keysMessage_) {
    messages().hide(keysMessage_);
  } else {
    keysMessage_ = messages().show(windowHotkeyLines(), Clock::now(), kKeysTime);
  }
}

void SdlWindowHost::showTitle() {
  std::string title = present::windowTitle(pacer().rate(), notice_, recorder_.recording());
  // Called after every command, so an unchanged title is dropped here before it reaches the
  // window.
  if (title == shownTitle_) return;
  window_->setTitle(title);
  shownTitle_ = std::move(title);
}

}  // namespace z::sdl
