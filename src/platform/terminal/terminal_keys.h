#pragma once
// The terminal's keys on their way to the program: the bytes the terminal sends are decoded
// as they come, and the keys wait under the keyboard's one type-ahead rule (15 keys; further
// ones are dropped until there is room), as they do in the window.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "display/type_ahead.h"
#include "platform/terminal/terminal_key_decoder.h"

namespace z::terminal {

class TerminalKeys {
 public:
  using Clock = std::chrono::steady_clock;

  // What one read of the terminal gave at `now`: its bytes ("" when none came), or nullopt
  // once the input has ended.
  void receive(const std::optional<std::string>& bytes, Clock::time_point now);
  // The oldest waiting key, or "". Throws ProgramEnd once the input has ended and every key
  // that came before the end has been taken.
  std::string take();
  // The keys z keeps for itself that came meanwhile, oldest first; they never wait in line.
  std::vector<TerminalCommand> takeCommands() { return decoder_.takeCommands(); }
  bool keyWaiting() const { return !keys_.empty(); }
  bool inputEnded() const { return inputEnded_; }

 private:
  TerminalKeyDecoder decoder_;
  TypeAhead keys_;
  Clock::time_point lastInput_{};
  bool inputEnded_ = false;
};

}  // namespace z::terminal
