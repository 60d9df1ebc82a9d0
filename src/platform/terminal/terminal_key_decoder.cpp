/*
 * Bytes gather in one buffer, and each call to the decoder takes whole items off its front until
 * one of them is a key. An escape sequence is parsed again from its ESC each time, so an
 * unfinished one just stays in the buffer and no parser state is kept between calls. Keys are
 * returned, while commands are set aside in a list of their own. Items that give no key are erased
 * and the loop goes on to the bytes behind them.
 */
#include "platform/terminal/terminal_key_decoder.h"

#include <cctype>
#include <vector>

#include "present/cp437.h"
#include "present/pc_keys.h"
#include "present/utf8.h"

namespace z::terminal {
namespace {

using present::NavigationKey;

constexpr char kEscape = 0x1B;
constexpr char kDeleteByte = 0x7F;  // what the Backspace key sends on most terminals
// A sequence this long without its final byte is garbage, not a key still arriving.
constexpr std::size_t kLongestSequence = 16;

// With neither key nor command, a complete sequence is still erased from the buffer, so its bytes
// are never taken for typed characters.
struct Sequence {
  enum class State { Incomplete, Complete };
  State state;
  // Counted from the ESC on; at least 1 when complete, or the decoding loop would never advance.
  std::size_t length = 0;
  std::optional<std::string> key;  // empty for a sequence that is no key of the program's
  std::optional<TerminalCommand> command = std::nullopt;
};

Sequence incomplete() { return {Sequence::State::Incomplete, 0, std::nullopt}; }

struct Modifiers {
  bool shift = false;
  bool alt = false;
  bool ctrl = false;
};

// xterm's modifier parameter: 1 + (1 shift, 2 alt, 4 ctrl).
Modifiers modifiersOf(int parameter) {
  // For example 5 gives bits 4, Ctrl alone, and 6 gives bits 5, Shift and Ctrl; 0 and 1 both mean
  // no modifier.
  const int bits = parameter > 1 ? parameter - 1 : 0;
  return {(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0};
}

// Serves both "ESC [" and "ESC O" sequences, as the final letters mean the same keys in both.
std::optional<std::string> letterKey(char final, Modifiers m) {
  switch (final) {
    case 'A':
      return present::navigationKeyCode(NavigationKey::Up, m.ctrl);
    case 'B':
      return present::navigationKeyCode(NavigationKey::Down, m.ctrl);
    case 'C':
      return present::navigationKeyCode(NavigationKey::Right, m.ctrl);
    case 'D':
      return present::navigationKeyCode(NavigationKey::Left, m.ctrl);
    case 'H':
      return present::navigationKeyCode(NavigationKey::Home, m.ctrl);
    case 'F':
      return present::navigationKeyCode(NavigationKey::End, m.ctrl);
    case 'P':
      return present::functionKeyCode(1, m.shift, m.ctrl, m.alt);
    case 'Q':
      return present::functionKeyCode(2, m.shift, m.ctrl, m.alt);
    case 'R':
      return present::functionKeyCode(3, m.shift, m.ctrl, m.alt);
    case 'S':
      return present::functionKeyCode(4, m.shift, m.ctrl, m.alt);
    case 'Z':
      return present::backTabKeyCode();
    case 'M':
      return std::string(1, kKeyEnter);  // keypad ENTER in application mode
    default:
      return std::nullopt;
  }
}

// "ESC [ n ~" keys, by n.
std::optional<std::string> tildeKey(int number, Modifiers m) {
  switch (number) {
    case 1:
    case 7:
      return present::navigationKeyCode(NavigationKey::Home, m.ctrl);
    case 4:
    case 8:
      return present::navigationKeyCode(NavigationKey::End, m.ctrl);
    case 2:
      return present::navigationKeyCode(NavigationKey::Insert, m.ctrl);
    case 3:
      return present::navigationKeyCode(NavigationKey::Delete, m.ctrl);
    case 5:
      return present::navigationKeyCode(NavigationKey::PageUp, m.ctrl);
    case 6:
      return present::navigationKeyCode(NavigationKey::PageDown, m.ctrl);
    default:
      break;
  }
  // F1..F5 are 11..15, F6..F10 are 17..21.
  if (number >= 11 && number <= 15)
    return present::functionKeyCode(number - 10, m.shift, m.ctrl, m.alt);
  // 16 is unused, so the offset grows by one here: 15 is F5 and 17 is F6.
  if (number >= 17 && number <= 21)
    return present::functionKeyCode(number - 11, m.shift, m.ctrl, m.alt);
  return std::nullopt;
}

// xterm's F7, F11 and F12 are "ESC [ 18 ~", "ESC [ 23 ~" and "ESC [ 24 ~"; with Ctrl they
// show the pattern's code and step the speed, as in the window.
std::optional<TerminalCommand> tildeCommand(int number, Modifiers m) {
  // Ctrl must be alone: "ESC [ 18;6 ~" (Ctrl and Shift) stays an ordinary F7 for the program.
  if (!m.ctrl || m.shift || m.alt) return std::nullopt;
  if (number == 18) return TerminalCommand::ShowPatternCode;
  if (number == 23) return TerminalCommand::Slower;
  if (number == 24) return TerminalCommand::Faster;
  return std::nullopt;
}

// "ESC [ ..." (after the two bytes of its start).
Sequence controlSequence(std::string_view bytes) {
  std::size_t at = 2;
  // The Linux console sends F1..F5 as "ESC [ [ A".."ESC [ [ E".
  if (at < bytes.size() && bytes[at] == '[') {
    if (at + 1 >= bytes.size()) return incomplete();
    const char final = bytes[at + 1];
    std::optional<std::string> key;
    if (final >= 'A' && final <= 'E')
      key = present::functionKeyCode(final - 'A' + 1, false, false, false);
    return {Sequence::State::Complete, at + 2, key};
  }
  // Starts with one 0, so that back() and parameters[0] are valid even for "ESC [ A", which has no
  // digits.
  std::vector<int> parameters{0};
  for (; at < bytes.size(); ++at) {
    const char c = bytes[at];
    if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
      parameters.back() = parameters.back() * 10 + (c - '0');
      // Keeps a long run of digits from overflowing the int; no key has a number this high.
      if (parameters.back() > 1000) parameters.back() = 1000;
    } else if (c == ';') {
      parameters.push_back(0);
    } else if (c >= 0x40 && c <= 0x7E) {
      // "ESC [ 1;5 A" gives parameters 1 and 5, so Up with Ctrl; without a second parameter no
      // modifier is held.
      const Modifiers m = modifiersOf(parameters.size() > 1 ? parameters[1] : 1);
      if (c != '~') return {Sequence::State::Complete, at + 1, letterKey(c, m)};
      const std::optional<TerminalCommand> command = tildeCommand(parameters[0], m);
      return {Sequence::State::Complete, at + 1,
              command ? std::nullopt : tildeKey(parameters[0], m), command};
    } else if (c < 0x20 || c > 0x3F) {
      // The length leaves out the offending byte, so an ESC that cuts a sequence short still
      // starts the next one.
      return {Sequence::State::Complete, at, std::nullopt};  // broken: drop what came so far
    }
    if (at + 1 >= kLongestSequence) return {Sequence::State::Complete, at + 1, std::nullopt};
  }
  return incomplete();
}

// "ESC O x": keys of the terminal's application mode.
Sequence applicationSequence(std::string_view bytes) {
  if (bytes.size() < 3) return incomplete();
  return {Sequence::State::Complete, 3, letterKey(bytes[2], {})};
}

}  // namespace

std::optional<std::string> TerminalKeyDecoder::next(bool idle) {
  while (!buffer_.empty()) {
    const std::string_view bytes = buffer_;
    const char first = bytes[0];
    std::size_t taken = 1;
    std::optional<std::string> key;

    if (first == kEscape) {
      if (bytes.size() == 1 && !idle) return std::nullopt;
      // Stands when neither '[' nor 'O' follows: ESC and "x" sent together come out as two keys.
      Sequence sequence{Sequence::State::Complete, 1, std::string(1, kKeyEscape)};
      if (bytes.size() > 1 && bytes[1] == '[') sequence = controlSequence(bytes);
      if (bytes.size() > 1 && bytes[1] == 'O') sequence = applicationSequence(bytes);
      if (sequence.state == Sequence::State::Incomplete) {
        if (!idle) return std::nullopt;
        // Only the ESC is taken; the bytes after it are decoded next as ordinary characters.
        sequence = {Sequence::State::Complete, 1, std::string(1, kKeyEscape)};
      }
      taken = sequence.length;
      key = sequence.key;
      if (sequence.command) commands_.push_back(*sequence.command);
    } else if (static_cast<unsigned char>(first) >= 0x80) {
      const present::Utf8Step step = present::decodeUtf8(bytes);
      // Once idle, a cut-off character falls through with one byte taken and no key, so it cannot
      // block later input.
      if (step.kind == present::Utf8Step::Kind::Incomplete && !idle) return std::nullopt;
      if (step.kind == present::Utf8Step::Kind::Character) {
        taken = step.length;
        // A character the PC set lacks is dropped whole, all its bytes at once.
        if (auto code = present::cp437FromUnicode(step.character)) {
          key = std::string(1, static_cast<char>(*code));
        }
      }
    } else {
      key = std::string(1, first == kDeleteByte ? kKeyBackspace : first);
    }
    // Invalidates the view in `bytes`, which is why each round takes it afresh.
    buffer_.erase(0, taken);
    if (key) return key;
  }
  return std::nullopt;
}

}  // namespace z::terminal
