#include "platform/terminal/terminal_keys.h"

#include "display/program_end.h"

namespace z::terminal {
namespace {

// The bytes of one escape sequence arrive together; an ESC that stays alone this long was
// the ESC key.
constexpr std::chrono::milliseconds kEscapeSequenceGap{50};

}  // namespace

void TerminalKeys::receive(const std::optional<std::string>& bytes, Clock::time_point now) {
  if (!bytes) {
    inputEnded_ = true;
  } else if (!bytes->empty()) {
    decoder_.feed(*bytes);
    lastInput_ = now;
  }
  const bool idle = inputEnded_ || now - lastInput_ >= kEscapeSequenceGap;
  while (auto key = decoder_.next(idle)) keys_.push(std::move(*key));
}

std::string TerminalKeys::take() {
  if (keys_.empty() && inputEnded_) throw ProgramEnd{ProgramEnd::Reason::WindowClosed};
  return keys_.take();
}

}  // namespace z::terminal
