#pragma once
// The host with a window. The program runs on its own thread and calls the Host operations;
// the main thread runs the window's event and render loop (runEventLoop), which turns key
// events into the type-ahead buffer, performs the window's own hotkeys and shows the screen
// at the display's refresh rate.
#include <atomic>
#include <chrono>
#include <ctime>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/cli/desktop_command_line.h"
#include "platform/sdl/key_translator.h"
#include "platform/sdl/screenshot.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/window_recorder.h"
#include "present/desktop_host.h"
#include "present/fine_look.h"
#include "present/frame_exchange.h"
#include "present/key_queue.h"
#include "present/rate_report.h"

namespace z::sdl {

class SdlWindowHost final : public present::DesktopHost {
 public:
  // Empty when no window can be opened.
  // Screenshots go to the screenshots folder of `dataFolder`.
  static std::unique_ptr<SdlWindowHost> open(const cli::DesktopOptions& options,
                                             const std::filesystem::path& dataFolder);

  // Program thread.
  std::string pollKey() override;
  std::string pollKeyWaiting() override;
  void present(const Screen& screen) override;
  void watchScreen(Screen& screen) override { fine_.watch(screen, startsFine_); }
  bool probeColorDisplay() override { return true; }

  // Main thread: runs until `programFinished` is set.
  void runEventLoop(const std::atomic<bool>& programFinished);

 protected:
  bool waitForKeyUntil(present::StepPacer::Clock::time_point deadline) override;
  std::vector<std::string> startHint() const override { return {"Ctrl+F1: the window's keys"}; }

 private:
  SdlWindowHost(std::unique_ptr<SdlWindow> window, const cli::DesktopOptions& options,
                std::filesystem::path screenshotFolder);
  void handle(const SDL_Event& event);
  void perform(WindowCommand command, bool repeated);
  void showFrame();
  // What the window wants the pattern's code for.
  enum class CodeUse { Copy, Screenshot, Recording };
  // Asks the program thread for the code of the pattern on screen; the answer comes to
  // takeCodeAnswers at a later frame.
  void askPatternCode(CodeUse use);
  void takeCodeAnswers();
  void copyPatternCode(const std::string& code);
  void saveScreenshot(const ScreenImage& image, std::tm localTime, const std::string& code);
  // Shows the fine look where it is on and ready; false when the exact picture is to be
  // shown.
  bool showFine();
  void showTitle();
  // The notice in the title for a moment, and the message over the picture.
  void showNotice(std::string notice, std::vector<std::string> message);
  void tell(const std::optional<WindowRecorder::Outcome>& outcome);
  void showMessage(std::vector<std::string> lines);
  // Ctrl+F1: the window's keys over the picture, or away again.
  void toggleKeys();

  std::unique_ptr<SdlWindow> window_;
  present::KeyQueue keys_;
  present::FrameExchange frames_;
  // The codes the program thread has given, with what each was asked for.
  std::mutex codeAnswersMutex_;
  std::vector<std::pair<CodeUse, std::string>> codeAnswers_;
  std::atomic<bool> codeAnswered_{false};
  present::FineLook fine_;
  const bool startsFine_;  // the look the command line chose

  // Main thread only.
  KeyTranslator translator_;
  present::ScreenSnapshot shown_;
  std::uint64_t shownSerial_ = 0;
  present::ScreenChanges changes_;  // since the window was last drawn
  bool shownCursorLit_ = false;
  bool windowNeedsDrawing_ = true;
  cli::Look look_;
  bool fineShown_ = false;  // the window shows the fine look
  std::optional<present::RateReport> rateReport_;
  std::filesystem::path screenshotFolder_;
  bool nativeScreenshots_;
  // Screenshots taken, in order, waiting for their pattern's code.
  struct TakenScreenshot {
    ScreenImage image;
    std::tm localTime{};
  };
  std::deque<TakenScreenshot> screenshotsTaken_;
  WindowRecorder recorder_;
  // A notice shown in the title until a moment passes (where a screenshot or a recording
  // went).
  std::string notice_;
  std::chrono::steady_clock::time_point noticeUntil_{};
  std::string shownTitle_;
  std::uint64_t shownMessage_ = 0;
  std::uint64_t keysMessage_ = 0;
};

}  // namespace z::sdl
