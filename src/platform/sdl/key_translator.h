#pragma once
// Turns the window's key events into the program's key codes: one character, or character 0
// and a PC scan code for an extended key. Printable characters come from the typed text, so
// that shift and the keyboard layout work; everything else from the key presses. A press
// that gave a code of its own swallows the text the same press may also produce, so no key
// arrives twice. The window's own hotkeys come as window commands, never as keys.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdl/window_hotkeys.h"

namespace z::sdl {

struct KeyAction {
  enum class Kind { None, Key, Window };
  Kind kind = Kind::None;
  std::string key;          // Kind::Key
  WindowCommand command{};  // Kind::Window
};

class KeyTranslator {
 public:
  // A key press or one of its auto-repeats.
  KeyAction keyDown(SDL_Keycode key, std::uint16_t modifiers);
  // Text typed (UTF-8), following the press that made it: one key per character that the
  // PC character set can show.
  std::vector<std::string> textInput(std::string_view utf8);

 private:
  bool swallowText_ = false;
};

}  // namespace z::sdl
