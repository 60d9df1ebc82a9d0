#pragma once
// What the terminal z runs on can show, from what it says of itself (TERM, COLORTERM and the
// other variables libchafa's terminal database reads) and the user's choice of picture.
#include "platform/cli/desktop_command_line.h"
#include "platform/terminal/terminal_screen.h"

namespace z::terminal {

// The terminal's sequences as libchafa knows them, every one it lacks filled in from
// chafa's fallback, so that a picture the user asks for can always be written.
class TerminalSequences {
 public:
  TerminalSequences();
  ~TerminalSequences();
  TerminalSequences(const TerminalSequences&) = delete;
  TerminalSequences& operator=(const TerminalSequences&) = delete;

  ChafaTermInfo* info() const { return info_; }
  bool drawsSixels() const { return sixels_; }
  bool drawsKittyImages() const { return kitty_; }

 private:
  ChafaTermInfo* info_ = nullptr;
  bool sixels_ = false;
  bool kitty_ = false;
};

// Auto picks kitty images, then sixels, where the terminal has them, and symbols otherwise.
// `colorTerm`: the value of COLORTERM, if set ("truecolor" or "24bit" mean 24-bit colour).
TerminalAbilities chooseAbilities(cli::TerminalPicture choice, const TerminalSequences& sequences,
                                  const char* colorTerm);

}  // namespace z::terminal
