#pragma once
// The host of a screen saver: the program draws into a window that another program owns (or
// the root window), on its own thread, while the main thread paints that window. There is
// no keyboard (the window's owner keeps the input) and no sound; ending it is the owner's
// choice, by a signal, which the next keyboard poll turns into the end of the program.
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "display/host.h"
#include "platform/sdl/frame_exchange.h"
#include "platform/sdl/key_queue.h"
#include "platform/sdl/system_clock.h"
#include "platform/x11/x11_window_painter.h"

namespace z::x11 {

class SaverHost final : public Host {
 public:
  explicit SaverHost(std::unique_ptr<X11WindowPainter> painter);

  // Program thread.
  std::string pollKey() override;
  std::string pollKeyWaiting() override;
  void present(const Screen& screen) override { frames_.offer(screen); }
  std::uint16_t clockTicks() override;
  TimeOfDay timeOfDay() override;
  void startTone(int /*frequency*/, int /*thirtySeconds*/) override {}
  void stopSound() override {}
  double monotonicSeconds() override { return monotonic_.seconds(); }
  // Nothing sounds, so nothing needs waiting for.
  void sleepUntil(double /*monotonicSeconds*/) override {}
  bool probeColorDisplay() override { return true; }

  // Main thread: paints the window until the program has finished. A signal read from
  // `signals` (a signal descriptor), or the window's end, ends the program.
  void runEventLoop(const std::atomic<bool>& programFinished, int signals);

 private:
  void showFrame();

  std::unique_ptr<X11WindowPainter> painter_;
  sdl::KeyQueue keys_;  // never holds a key; closed to end the program
  sdl::FrameExchange frames_;
  sdl::LocalClock localClock_;
  sdl::MonotonicClock monotonic_;

  // Main thread only.
  sdl::ScreenSnapshot shown_;
  std::uint64_t shownSerial_ = 0;
  std::vector<std::uint32_t> frame_;
};

}  // namespace z::x11
