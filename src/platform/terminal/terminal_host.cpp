#include "platform/terminal/terminal_host.h"

#include "platform/sdl/screen_snapshot.h"
#include "platform/terminal/terminal_painter.h"

namespace z::terminal {
namespace {

// How long a waiting poll waits for a key before it lets its loop run again.
constexpr std::chrono::milliseconds kKeyWait{15};

}  // namespace

std::string TerminalHost::pollKey() { return poll(std::chrono::milliseconds{0}); }

std::string TerminalHost::pollKeyWaiting() { return poll(kKeyWait); }

std::string TerminalHost::poll(std::chrono::milliseconds wait) {
  // Every poll drains what the terminal has sent, so that keys typed ahead meet the same
  // type-ahead rule as in the window; it only waits when no key is waiting.
  if (!keys_.inputEnded()) {
    const auto bytes = session_.read(keys_.keyWaiting() ? std::chrono::milliseconds{0} : wait);
    keys_.receive(bytes, TerminalKeys::Clock::now());
  }
  return keys_.take();
}

void TerminalHost::present(const Screen& screen) {
  if (shownRevision_ == screen.revision()) return;
  shownRevision_ = screen.revision();
  if (screen.mode() == kGraphicsMode) {
    if (shownMode_ != kGraphicsMode) session_.write(paintGraphicsNote());
  } else {
    sdl::ScreenSnapshot snapshot;
    sdl::captureSnapshot(screen, snapshot);
    session_.write(paintTextScreen(snapshot));
  }
  shownMode_ = screen.mode();
}

}  // namespace z::terminal
