#pragma once
// Turns the bytes a terminal sends into the program's key codes: characters (UTF-8 turned
// into the PC character set), and the escape sequences of cursor, editing and function keys
// into character 0 and the PC scan code.
#include <optional>
#include <string>
#include <string_view>

namespace z::terminal {

class TerminalKeyDecoder {
 public:
  void feed(std::string_view bytes) { buffer_.append(bytes); }
  // The next whole key, if any. `idle`: no more bytes are coming for now, so the start of an
  // escape sequence that stays unfinished is the ESC key after all.
  std::optional<std::string> next(bool idle);

 private:
  std::string buffer_;
};

}  // namespace z::terminal
