#pragma once
// The PC keyboard's codes for the keys both the window and the terminal read: control
// characters, and character 0 with the scan code for the extended keys.
#include <string>

#include "display/keyboard.h"

namespace z::present {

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

}  // namespace z::present
