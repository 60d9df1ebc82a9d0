#pragma once
// Turns the bytes a terminal sends into the program's key codes: characters (UTF-8 turned
// into the PC character set), and the escape sequences of cursor, editing and function keys
// into character 0 and the PC scan code. The keys z keeps for itself, as the window does
// (Ctrl+F7, Ctrl+F11, Ctrl+F12), become commands instead, which the program never sees.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace z::terminal {

enum class TerminalCommand { Slower, Faster, ShowPatternCode };

class TerminalKeyDecoder {
 public:
  void feed(std::string_view bytes) { buffer_.append(bytes); }
  // The next whole key, if any. `idle`: no more bytes are coming for now, so the start of an
  // escape sequence that stays unfinished is the ESC key after all.
  std::optional<std::string> next(bool idle);
  // The commands among the keys decoded so far, oldest first.
  std::vector<TerminalCommand> takeCommands() { return std::exchange(commands_, {}); }

 private:
  std::string buffer_;
  std::vector<TerminalCommand> commands_;
};

}  // namespace z::terminal
