#include "platform/x11/saver_host.h"

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <utility>

namespace z::x11 {
namespace {

using Clock = std::chrono::steady_clock;

// How long a waiting poll waits before it lets its loop run again.
constexpr std::chrono::milliseconds kKeyWait{15};
// A screen saver paints at 30 frames a second: smooth enough, and light on the machine.
constexpr std::chrono::milliseconds kFramePeriod{33};

// Silent whatever the command line says.
cli::DesktopOptions saverOptions(cli::DesktopOptions options) {
  options.mute = true;
  return options;
}

}  // namespace

SaverHost::SaverHost(std::unique_ptr<X11WindowPainter> painter, const cli::DesktopOptions& options)
    : DesktopHost(saverOptions(options), std::make_unique<present::Silence>()),
      painter_(std::move(painter)),
      fineLook_(options.look == cli::Look::Fine) {}

std::string SaverHost::pollKey() { return keys_.pop(); }

std::string SaverHost::pollKeyWaiting() {
  fine_.settle();
  return keys_.popWaiting(kKeyWait);
}

// The end of the program wakes a paced wait, so that a signal ends it at once.
bool SaverHost::waitForKeyUntil(present::StepPacer::Clock::time_point deadline) {
  fine_.settle();
  return keys_.waitForKey(deadline);
}

void SaverHost::runEventLoop(const std::atomic<bool>& programFinished) {
  auto nextFrame = Clock::now();
  bool ending = false;
  while (!programFinished.load(std::memory_order_acquire)) {
    if (!ending && !painter_->handleEvents()) {
      keys_.close();
      ending = true;
    }
    if (!ending) {
      frames_.request();
      fine_.request();
      showFrame();
    }
    nextFrame = std::max(nextFrame + kFramePeriod, Clock::now());
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(nextFrame - Clock::now());
    pollfd watched{painter_->connection(), POLLIN, 0};
    poll(&watched, 1, static_cast<int>(ending ? kKeyWait.count() : wait.count()));
  }
}

void SaverHost::showFrame() {
  frames_.takeLatest(shown_, shownSerial_, changes_);
  if (fineLook_) {
    const present::Extent output = painter_->extent();
    fine_.show(fine::Extent{output.width, output.height});
    // Until the grid is at the window's size the window keeps what it shows.
    if (shown_.mode == kGraphicsMode || shownSerial_ == 0) {
      if (painter_->showFine(fine_, shown_.pixelColors) != present::FineLook::Painted::NotReady) {
        fineShown_ = true;
      }
      return;
    }
  }
  // A text screen, whole after the fine look.
  if (std::exchange(fineShown_, false)) changes_.addEverything();
  if (!changes_.any() && !painter_->needsPainting()) return;
  painter_->show(shown_, changes_);
}

}  // namespace z::x11
