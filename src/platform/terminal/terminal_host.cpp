#include "platform/terminal/terminal_host.h"

#include <cstdlib>
#include <vector>

#include "present/message_texts.h"
#include "present/window_title.h"

namespace z::terminal {
namespace {

// How long a waiting poll waits for a key before it lets its loop run again.
constexpr std::chrono::milliseconds kKeyWait{15};
// At most 30 pictures a second: more than the eye follows, and little for a remote terminal.
constexpr std::chrono::microseconds kShortestFrame{33'334};
// A terminal being resized signals every step of it, and may report its new size before it
// has laid out its cells: the picture is drawn again once the size has held this long.
constexpr std::chrono::milliseconds kResizeSettling{80};

}  // namespace

TerminalHost::TerminalHost(const cli::DesktopOptions& options,
                           std::unique_ptr<present::ToneOutput> tones)
    : DesktopHost(options, std::move(tones)),
      requested_(options.terminal.has_value()),
      screen_(chooseAbilities(options.terminal.value_or(cli::TerminalPicture::Auto), sequences_,
                              std::getenv("COLORTERM")),
              sequences_.info()),
      size_(session_.size()) {}

std::string TerminalHost::pollKey() { return poll(std::chrono::milliseconds{0}); }

std::string TerminalHost::pollKeyWaiting() { return poll(kKeyWait); }

std::string TerminalHost::poll(std::chrono::milliseconds wait) {
  // Every poll drains what the terminal has sent, so that keys typed ahead meet the same
  // type-ahead rule as in the window; it only waits when no key is waiting.
  if (!keys_.inputEnded()) {
    receive(session_.read(keys_.keyWaiting() ? std::chrono::milliseconds{0} : wait));
  }
  return keys_.take();
}

bool TerminalHost::waitForKeyUntil(present::StepPacer::Clock::time_point deadline) {
  // A paced step waits here; a key pressed meanwhile lets it run at once.
  while (!keys_.keyWaiting() && !keys_.inputEnded()) {
    const auto left = deadline - present::StepPacer::Clock::now();
    if (left <= present::StepPacer::Clock::duration::zero()) return false;
    receive(session_.read(std::chrono::ceil<std::chrono::milliseconds>(left)));
  }
  return true;
}

void TerminalHost::receive(const std::optional<std::string>& bytes) {
  keys_.receive(bytes, TerminalKeys::Clock::now());
  const std::vector<TerminalCommand> commands = keys_.takeCommands();
  if (commands.empty()) return;
  // Slower and faster along the window's ladder; the title says the speed, as the window's.
  for (const TerminalCommand command : commands) {
    pacer().setRate(command == TerminalCommand::Slower ? present::slowerSpeed(pacer().rate())
                                                       : present::fasterSpeed(pacer().rate()));
  }
  messages().show(present::paceMessage(pacer().rate()), Clock::now());
  showTitle(messages().current(Clock::now()));
}

void TerminalHost::showTitle(const present::OnScreenMessage& message) {
  std::string notice;
  for (const std::string& line : message.lines) notice += (notice.empty() ? "" : "  ") + line;
  // A control character in a path would end the title's sequence and reach the terminal.
  for (char& c : notice) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  }
  session_.write("\x1b]2;" + present::windowTitle(pacer().rate(), notice) + "\x1b\\");
  titleMessage_ = message.serial;
}

void TerminalHost::present(const Screen& screen) {
  const Clock::time_point now = Clock::now();
  if (titleMessage_ != messages().serial(now)) showTitle(messages().current(now));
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
