#pragma once
// Turns a page's key presses into the program's key codes through the same PC key table as
// the window: one character, or character 0 and a PC scan code for an extended key. A press
// is named as the page names it: its key value ("a", "A", "Enter", "ArrowUp", "F1") and the
// modifiers held. Alt+Enter belongs to the page (full screen) and gives the program nothing.
#include <optional>
#include <string>
#include <string_view>

namespace z::web {

struct DomKeyPress {
  std::string_view key;
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool altGraph = false;  // the AltGr key of many layouts, which types characters
};

// The program's code for the press; "" when the press gives the program nothing.
std::string translateDomKey(const DomKeyPress& press);

// The page's own keys, in the desktop window's convention, never passed to the program:
// Ctrl+F11 slower, Ctrl+F12 faster along the speed ladder.
enum class PageCommand { Slower, Faster };
std::optional<PageCommand> pageHotkey(const DomKeyPress& press);

}  // namespace z::web
