/*
 * Sorts key presses into window commands, key codes and keys left to their typed text. keyDown
 * tries the window's hotkeys first, then ownCode, and records in swallowText_ whether the text
 * that follows is to be dropped; textInput obeys that flag, so each press must be passed in before
 * its text.
 */
#include "platform/sdl/key_translator.h"

#include <array>
#include <optional>

#include "present/cp437.h"
#include "present/pc_keys.h"
#include "present/utf8.h"

namespace z::sdl {
namespace {

struct NavigationKeySym {
  SDL_Keycode key;
  SDL_Keycode keypadKey;  // the same key on the keypad with Num Lock off
  present::NavigationKey navigation;
};

constexpr std::array<NavigationKeySym, 10> kNavigationKeySyms{{
    {SDLK_UP, SDLK_KP_8, present::NavigationKey::Up},
    {SDLK_DOWN, SDLK_KP_2, present::NavigationKey::Down},
    {SDLK_LEFT, SDLK_KP_4, present::NavigationKey::Left},
    {SDLK_RIGHT, SDLK_KP_6, present::NavigationKey::Right},
    {SDLK_HOME, SDLK_KP_7, present::NavigationKey::Home},
    {SDLK_END, SDLK_KP_1, present::NavigationKey::End},
    {SDLK_PAGEUP, SDLK_KP_9, present::NavigationKey::PageUp},
    {SDLK_PAGEDOWN, SDLK_KP_3, present::NavigationKey::PageDown},
    {SDLK_INSERT, SDLK_KP_0, present::NavigationKey::Insert},
    {SDLK_DELETE, SDLK_KP_PERIOD, present::NavigationKey::Delete},
}};

constexpr std::array<SDL_Keycode, 10> kFunctionKeySyms{
    SDLK_F1, SDLK_F2, SDLK_F3, SDLK_F4, SDLK_F5, SDLK_F6, SDLK_F7, SDLK_F8, SDLK_F9, SDLK_F10};

std::string character(char c) { return std::string(1, c); }

// SDL's codes for these keys equal their ASCII values, 32 to 126. Keypad and function keys lie far
// above and never count as printable.
bool printable(SDL_Keycode key) { return key >= SDLK_SPACE && key < SDLK_DELETE; }

// The code a key press gives by itself; nullopt for a key whose typed text is the key, ""
// for a press that gives the program nothing and whose text must be swallowed too.
std::optional<std::string> ownCode(SDL_Keycode key, std::uint16_t modifiers) {
  const bool shift = (modifiers & KMOD_SHIFT) != 0;
  const bool ctrl = (modifiers & KMOD_CTRL) != 0;
  const bool alt = (modifiers & KMOD_ALT) != 0;
  // The right Alt key is AltGr on many layouts, and Ctrl with Alt is AltGr on some systems:
  // both must leave the typed character alone.
  const bool leftAltAlone = (modifiers & KMOD_LALT) != 0 && !ctrl;
  const bool numLock = (modifiers & KMOD_NUM) != 0;

  switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return character(ctrl ? kKeyCtrlEnter : kKeyEnter);
    case SDLK_TAB:
      return shift ? present::backTabKeyCode() : character(kKeyTab);
    case SDLK_ESCAPE:
      return character(kKeyEscape);
    case SDLK_BACKSPACE:
      return character(kKeyBackspace);
    // Pause without Ctrl gives the empty code, which is not the same as nullopt: no key arrives
    // and any text is dropped.
    case SDLK_PAUSE:
      return ctrl ? character(kKeyBreak) : std::string{};
    default:
      break;
  }
  for (const NavigationKeySym& k : kNavigationKeySyms) {
    // With Num Lock on, keypad 8 matches nothing here or below and ends as nullopt, so its digit
    // arrives as typed text.
    if (key == k.key || (key == k.keypadKey && !numLock))
      return present::navigationKeyCode(k.navigation, ctrl);
  }
  for (std::size_t i = 0; i < kFunctionKeySyms.size(); ++i) {
    if (key == kFunctionKeySyms[i]) {
      return present::functionKeyCode(static_cast<int>(i) + 1, shift, ctrl, leftAltAlone);
    }
  }
  if (ctrl && !alt && printable(key)) {
    // Ctrl with a letter gives its place in the alphabet: a is 1, c is 3, z is 26. Ctrl with
    // another printable key gives nothing.
    if (key >= SDLK_a && key <= SDLK_z) return character(static_cast<char>(key - SDLK_a + 1));
    return std::string{};
  }
  if (leftAltAlone && printable(key)) {
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9)) {
      return present::altKeyCode(static_cast<char>(key));
    }
    return std::string{};
  }
  return std::nullopt;
}

}  // namespace

KeyAction KeyTranslator::keyDown(SDL_Keycode key, std::uint16_t modifiers) {
  if (const std::optional<WindowCommand> command = windowHotkey(key, modifiers)) {
    swallowText_ = true;
    return {KeyAction::Kind::Window, {}, *command};
  }
  std::optional<std::string> code = ownCode(key, modifiers);
  // Set anew at every press, so a swallowed press never silences the text of the next one. An
  // empty code swallows the text too, yet yields no key.
  swallowText_ = code.has_value();
  if (!code || code->empty()) return {};
  return {KeyAction::Kind::Key, std::move(*code)};
}

std::vector<std::string> KeyTranslator::textInput(std::string_view utf8) {
  std::vector<std::string> keys;
  if (swallowText_) return keys;
  while (!utf8.empty()) {
    const present::Utf8Step step = present::decodeUtf8(utf8);
    if (step.kind == present::Utf8Step::Kind::Character) {
      if (auto code = present::cp437FromUnicode(step.character))
        keys.emplace_back(1, static_cast<char>(*code));
    }
    // A character leaves by its full length, anything else by one byte, so the loop always moves
    // on and picks up again after malformed bytes. Characters without a code in the PC set are
    // dropped.
    utf8.remove_prefix(step.kind == present::Utf8Step::Kind::Character ? step.length : 1);
  }
  return keys;
}

}  // namespace z::sdl
