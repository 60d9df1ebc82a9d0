#include "platform/web/dom_key_translator.h"

#include <array>
#include <optional>

#include "display/keyboard.h"
#include "present/cp437.h"
#include "present/pc_keys.h"
#include "present/utf8.h"

namespace z::web {
namespace {

using present::NavigationKey;

struct NamedNavigationKey {
  std::string_view name;
  NavigationKey key;
};

// The keypad's keys with Num Lock off carry these names too.
constexpr std::array<NamedNavigationKey, 10> kNavigationKeys{{
    {"ArrowUp", NavigationKey::Up},
    {"ArrowDown", NavigationKey::Down},
    {"ArrowLeft", NavigationKey::Left},
    {"ArrowRight", NavigationKey::Right},
    {"Home", NavigationKey::Home},
    {"End", NavigationKey::End},
    {"PageUp", NavigationKey::PageUp},
    {"PageDown", NavigationKey::PageDown},
    {"Insert", NavigationKey::Insert},
    {"Delete", NavigationKey::Delete},
}};

constexpr int kFunctionKeys = 10;

std::string character(char c) { return std::string(1, c); }

// F1..F10 from "F1".."F10"; 0 for any other name.
int functionKeyNumber(std::string_view name) {
  if (name.size() < 2 || name.size() > 3 || name[0] != 'F') return 0;
  int number = 0;
  for (const char c : name.substr(1)) {
    if (c < '0' || c > '9') return 0;
    number = number * 10 + (c - '0');
  }
  return number >= 1 && number <= kFunctionKeys && name[1] != '0' ? number : 0;
}

std::optional<std::string> namedKeyCode(const DomKeyPress& press) {
  const std::string_view key = press.key;
  if (key == "Enter") return character(press.ctrl ? kKeyCtrlEnter : kKeyEnter);
  if (key == "Tab") return press.shift ? present::backTabKeyCode() : character(kKeyTab);
  if (key == "Escape") return character(kKeyEscape);
  if (key == "Backspace") return character(kKeyBackspace);
  // Ctrl+Break arrives as "Cancel" on most systems, as Ctrl with "Pause" on some.
  if (key == "Cancel" || (key == "Pause" && press.ctrl)) return character(kKeyBreak);
  for (const NamedNavigationKey& k : kNavigationKeys) {
    if (key == k.name) return present::navigationKeyCode(k.key, press.ctrl);
  }
  if (const int number = functionKeyNumber(key); number != 0) {
    return present::functionKeyCode(number, press.shift, press.ctrl, press.alt && !press.ctrl);
  }
  return std::nullopt;
}

}  // namespace

std::optional<PageCommand> pageHotkey(const DomKeyPress& press) {
  if (!press.ctrl) return std::nullopt;
  if (press.key == "F11") return PageCommand::Slower;
  if (press.key == "F12") return PageCommand::Faster;
  return std::nullopt;
}

std::string translateDomKey(const DomKeyPress& press) {
  if (press.key == "Enter" && press.alt && !press.ctrl) return {};
  if (std::optional<std::string> code = namedKeyCode(press)) return *code;

  // Anything else is a typed character, or a key with no meaning for the program ("Shift",
  // "Dead", "Unidentified", ...), whose name is longer than one character.
  if (press.key.empty()) return {};
  const present::Utf8Step step = present::decodeUtf8(press.key);
  if (step.kind != present::Utf8Step::Kind::Character || step.length != press.key.size()) return {};
  const char32_t c = step.character;
  const bool asciiLetter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  const bool asciiDigit = c >= '0' && c <= '9';
  // Ctrl with Alt is AltGr on some systems: both leave the typed character alone.
  const bool typing = press.altGraph || (press.ctrl && press.alt);
  if (press.ctrl && !typing) {
    if (!asciiLetter) return {};
    const char lower = static_cast<char>(c | 0x20);
    return character(static_cast<char>(lower - 'a' + 1));
  }
  if (press.alt && !typing) {
    if (!asciiLetter && !asciiDigit) return {};
    return present::altKeyCode(asciiLetter ? static_cast<char>(c | 0x20) : static_cast<char>(c));
  }
  if (c < ' ') return {};
  if (const std::optional<unsigned char> code = present::cp437FromUnicode(c)) {
    return character(static_cast<char>(*code));
  }
  return {};
}

}  // namespace z::web
