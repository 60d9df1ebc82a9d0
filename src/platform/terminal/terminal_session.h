#pragma once
// The terminal while the program owns it: keys read one by one without echo, and the text
// screen drawn on the terminal's alternate screen. Everything is put back when the session
// ends: at the program's end, when an error unwinds, on SIGINT, SIGTERM, SIGHUP or SIGQUIT,
// and when a library aborts or the program crashes (each then ends the program as it
// normally would). A terminal that cannot move its cursor (TERM unset or dumb) is refused.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/terminal/terminal_layout.h"

namespace z::terminal {

class TerminalSession {
 public:
  TerminalSession();
  ~TerminalSession();
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  void write(std::string_view text);
  // The bytes the keyboard has sent, waiting up to `wait` for the first; "" when none came,
  // nullopt once the input has ended.
  std::optional<std::string> read(std::chrono::milliseconds wait);

  // The terminal's size now; 80 x 25 (or COLUMNS x LINES) when the output is no terminal.
  TerminalSize size() const;
  // Whether the terminal was resized since the last call.
  bool takeResize();
};

}  // namespace z::terminal
