#pragma once
// The host on a text terminal, when no window can be opened or when the user asks for it:
// the program runs on the terminal it was started from. The screen is drawn there (text as
// characters in their colours, the graphics screen through libchafa) at most 30 times a
// second and only when it changed; keys are read from it as they are pressed; tones still
// sound when there is an audio device. When the terminal's input ends, the next poll ends
// the program, as closing the window does. Ctrl+F11 and Ctrl+F12 step the speed as in the
// window, and the terminal's title shows it, and for a moment what the window would tell
// over its picture (the new pace, a save); the title before comes back at the end.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/terminal/terminal_abilities.h"
#include "platform/terminal/terminal_keys.h"
#include "platform/terminal/terminal_screen.h"
#include "platform/terminal/terminal_session.h"
#include "present/desktop_host.h"
#include "present/screen_snapshot.h"

namespace z::terminal {

class TerminalHost final : public present::DesktopHost {
 public:
  // With --terminal the terminal is where the user asked to play: the graphics screen
  // counts as present, so the no-display message is not shown.
  // `tones`: where its tones sound, as the terminal has no sound of its own.
  TerminalHost(const cli::DesktopOptions& options, std::unique_ptr<present::ToneOutput> tones);

  std::string pollKey() override;
  std::string pollKeyWaiting() override;
  void present(const Screen& screen) override;
  bool probeColorDisplay() override { return requested_; }

 protected:
  bool waitForKeyUntil(present::StepPacer::Clock::time_point deadline) override;
  // The terminal has no key list of its own: the hint names its two keys.
  std::vector<std::string> startHint() const override {
    return {"Ctrl+F11/Ctrl+F12: slower/faster"};
  }

 private:
  using Clock = std::chrono::steady_clock;
  std::string poll(std::chrono::milliseconds wait);
  // What one read of the terminal gave (nullopt: its input ended), with the keys z keeps
  // for itself carried out at once.
  void receive(const std::optional<std::string>& bytes);
  // The terminal's title, as the window's: "Z", or the paced speed ("Z — 250 steps/s"), or
  // the message on show.
  void showTitle(const present::OnScreenMessage& message);

  bool requested_;
  TerminalSession session_;
  TerminalSequences sequences_;
  TerminalScreen screen_;
  TerminalKeys keys_;

  TerminalSize size_;
  // When the terminal last said it was resized, until the picture is drawn again.
  std::optional<Clock::time_point> resizedAt_;
  std::optional<std::uint64_t> shownRevision_;
  Clock::time_point lastDrawn_{};
  present::ScreenSnapshot snapshot_;
  std::optional<std::uint64_t> titleMessage_;  // the message the title shows; empty: none yet
};

}  // namespace z::terminal
