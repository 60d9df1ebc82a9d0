#pragma once
// The host without a window: the program runs on the terminal it was started from. The text
// screen is drawn there in its colours, keys are read from it as they are pressed, and the
// graphics screen stays invisible. Tones still sound when there is an audio device. When the
// terminal's input ends, the next poll ends the program, as closing the window does.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/sdl/desktop_host.h"
#include "platform/terminal/terminal_keys.h"
#include "platform/terminal/terminal_session.h"

namespace z::terminal {

class TerminalHost final : public sdl::DesktopHost {
 public:
  explicit TerminalHost(const cli::DesktopOptions& options) : DesktopHost(options) {}

  std::string pollKey() override;
  std::string pollKeyWaiting() override;
  void present(const Screen& screen) override;
  bool probeColorDisplay() override { return false; }

 private:
  std::string poll(std::chrono::milliseconds wait);

  TerminalSession session_;
  TerminalKeys keys_;
  std::optional<std::uint64_t> shownRevision_;
  int shownMode_ = -1;
};

}  // namespace z::terminal
