#include "platform/terminal/terminal_host.h"

#include <cstdlib>

#include "display/program_end.h"

namespace z::terminal {
namespace {

// How long a waiting poll waits for a key before it lets its loop run again.
constexpr std::chrono::milliseconds kKeyWait{15};
// The bytes of one escape sequence arrive together; an ESC that stays alone this long was
// the ESC key.
constexpr std::chrono::milliseconds kEscapeSequenceGap{50};
// At most 30 pictures a second: more than the eye follows, and little for a remote terminal.
constexpr std::chrono::microseconds kShortestFrame{33'334};
// A terminal being resized signals every step of it, and may report its new size before it
// has laid out its cells: the picture is drawn again once the size has held this long.
constexpr std::chrono::milliseconds kResizeSettling{80};

}  // namespace

TerminalHost::TerminalHost(const cli::DesktopOptions& options)
    : DesktopHost(options),
      requested_(options.terminal.has_value()),
      screen_(chooseAbilities(options.terminal.value_or(cli::TerminalPicture::Auto), sequences_,
                              std::getenv("COLORTERM")),
              sequences_.info()),
      size_(session_.size()) {}

std::string TerminalHost::pollKey() { return poll(std::chrono::milliseconds{0}); }

std::string TerminalHost::pollKeyWaiting() { return poll(kKeyWait); }

void TerminalHost::readKeys(std::chrono::milliseconds wait) {
  const std::optional<std::string> bytes = session_.read(wait);
  const auto now = Clock::now();
  if (!bytes) {
    inputEnded_ = true;
  } else if (!bytes->empty()) {
    decoder_.feed(*bytes);
    lastInput_ = now;
  }
  const bool idle = inputEnded_ || now - lastInput_ >= kEscapeSequenceGap;
  while (auto key = decoder_.next(idle)) keys_.push_back(std::move(*key));
}

std::string TerminalHost::poll(std::chrono::milliseconds wait) {
  // Read only when every key read so far is taken, so the buffer never grows.
  if (keys_.empty() && !inputEnded_) readKeys(wait);
  if (keys_.empty()) {
    if (inputEnded_) throw ProgramEnd{ProgramEnd::Reason::WindowClosed};
    return {};
  }
  std::string key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

bool TerminalHost::waitForKeyUntil(sdl::StepPacer::Clock::time_point deadline) {
  // A paced step waits here; a key pressed meanwhile lets it run at once.
  while (keys_.empty() && !inputEnded_) {
    const auto left = deadline - sdl::StepPacer::Clock::now();
    if (left <= sdl::StepPacer::Clock::duration::zero()) return false;
    readKeys(std::chrono::ceil<std::chrono::milliseconds>(left));
  }
  return true;
}

void TerminalHost::present(const Screen& screen) {
  const Clock::time_point now = Clock::now();
  if (session_.takeResize()) resizedAt_ = now;
  const bool resizeSettled = resizedAt_ && now - *resizedAt_ >= kResizeSettling;
  if (!resizeSettled && shownRevision_ == screen.revision()) return;
  if (shownRevision_ && now - lastDrawn_ < kShortestFrame) return;
  if (resizeSettled) {
    size_ = session_.size();
    screen_.forget();
    resizedAt_.reset();
  }
  captureSnapshot(screen, snapshot_);
  session_.write(screen_.update(snapshot_, size_));
  shownRevision_ = screen.revision();
  lastDrawn_ = now;
}

}  // namespace z::terminal
