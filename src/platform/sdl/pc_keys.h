#pragma once
// The PC keyboard's codes for the keys both the window and the terminal read: control
// characters, and character 0 with the scan code for the extended keys.
#include <string>

namespace z::sdl {

inline constexpr char kEnterKey = 13;
inline constexpr char kCtrlEnterKey = 10;
inline constexpr char kTabKey = 9;
inline constexpr char kEscapeKey = 27;
inline constexpr char kBackspaceKey = 8;
inline constexpr char kBreakKey = 3;  // Ctrl-Break and Ctrl-C

enum class NavigationKey { Up, Down, Left, Right, Home, End, PageUp, PageDown, Insert, Delete };

// The code of a cursor or editing key, alone or with Ctrl (the keys without a Ctrl code of
// their own give their plain one).
std::string navigationKeyCode(NavigationKey key, bool ctrl);
// F1..F10 (number 1..10), alone or with Shift, Ctrl or Alt (Alt wins over Ctrl over Shift).
std::string functionKeyCode(int number, bool shift, bool ctrl, bool alt);
// Shift-Tab.
std::string backTabKeyCode();
// Alt with a letter a..z or a digit 0..9.
std::string altKeyCode(char letterOrDigit);

}  // namespace z::sdl
