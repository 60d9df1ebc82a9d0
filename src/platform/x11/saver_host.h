#pragma once
// The host of a screen saver: the program draws into a window that another program owns (or
// the root window), on its own thread, while the main thread paints that window. There is
// no keyboard (the window's owner keeps the input) and no sound; ending it is the owner's
// choice, by a signal (see EndingSignals), which the next keyboard poll turns into the end
// of the program. Steps are paced as in the window, at the period pace unless the command
// line sets another.
#include <atomic>
#include <memory>
#include <string>

#include "platform/cli/desktop_command_line.h"
#include "platform/x11/x11_window_painter.h"
#include "present/desktop_host.h"
#include "present/fine_look.h"
#include "present/frame_exchange.h"
#include "present/key_queue.h"

namespace z::x11 {

class SaverHost final : public present::DesktopHost {
 public:
  SaverHost(std::unique_ptr<X11WindowPainter> painter, const cli::DesktopOptions& options);

  // Program thread.
  std::string pollKey() override;
  std::string pollKeyWaiting() override;
  void present(const Screen& screen) override {
    frames_.offer(screen);
    fine_.offer();
  }
  void watchScreen(Screen& screen) override { fine_.watch(screen, fineLook_); }
  // Nothing sounds, so nothing needs waiting for.
  void sleepUntil(double /*monotonicSeconds*/) override {}
  bool probeColorDisplay() override { return true; }

  // Main thread: paints the window until the program has finished; the window's end ends
  // the program.
  void runEventLoop(const std::atomic<bool>& programFinished);
  // Any thread: the program ends at its next poll. Never waits on X.
  void endProgram() { keys_.close(); }

 private:
  bool waitForKeyUntil(present::StepPacer::Clock::time_point deadline) override;
  void showFrame();

  std::unique_ptr<X11WindowPainter> painter_;
  present::KeyQueue keys_;  // never holds a key; closed to end the program
  present::FrameExchange frames_;
  present::FineLook fine_;
  const bool fineLook_;

  // Main thread only.
  present::ScreenSnapshot shown_;
  std::uint64_t shownSerial_ = 0;
  present::ScreenChanges changes_;  // since the window was last painted
  bool fineShown_ = false;          // the window shows the fine look
};

}  // namespace z::x11
