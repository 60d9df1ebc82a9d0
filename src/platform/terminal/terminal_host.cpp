#include "platform/terminal/terminal_host.h"

#include "display/program_end.h"
#include "platform/sdl/screen_snapshot.h"
#include "platform/terminal/terminal_painter.h"

namespace z::terminal {
namespace {

// How long a waiting poll waits for a key before it lets its loop run again.
constexpr std::chrono::milliseconds kKeyWait{15};
// The bytes of one escape sequence arrive together; an ESC that stays alone this long was
// the ESC key.
constexpr std::chrono::milliseconds kEscapeSequenceGap{50};

}  // namespace

std::string TerminalHost::pollKey() { return poll(std::chrono::milliseconds{0}); }

std::string TerminalHost::pollKeyWaiting() { return poll(kKeyWait); }

std::string TerminalHost::poll(std::chrono::milliseconds wait) {
  // Read only when every key read so far is taken, so the buffer never grows.
  if (keys_.empty() && !inputEnded_) {
    const std::optional<std::string> bytes = session_.read(wait);
    const auto now = std::chrono::steady_clock::now();
    if (!bytes) {
      inputEnded_ = true;
    } else if (!bytes->empty()) {
      decoder_.feed(*bytes);
      lastInput_ = now;
    }
    const bool idle = inputEnded_ || now - lastInput_ >= kEscapeSequenceGap;
    while (auto key = decoder_.next(idle)) keys_.push_back(std::move(*key));
  }
  if (keys_.empty()) {
    if (inputEnded_) throw ProgramEnd{ProgramEnd::Reason::WindowClosed};
    return {};
  }
  std::string key = std::move(keys_.front());
  keys_.pop_front();
  return key;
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
