/*
 * One table ties each key and its modifiers to a window command and to the words that describe it.
 * Key presses are looked up in it, and two listings are built from it, one for the command line's
 * help and one to show over the picture. Both listings follow the table's order, so moving an
 * entry moves its line in each.
 */
#include "platform/sdl/window_hotkeys.h"

#include <array>
#include <string_view>

#include "platform/cli/command_line.h"

namespace z::sdl {
namespace {

struct Hotkey {
  SDL_Keycode key;
  std::uint16_t modifiers;  // one of them must be held; KMOD_NONE: whatever is held
  WindowCommand command;
  std::string_view name;  // for the help; empty for a second key of the same command
  std::string_view help;
};

// Keep the size equal to the number of entries: a spare one would be zero-filled, and its key 0
// (SDLK_UNKNOWN) with KMOD_NONE would match as ToggleFullScreen.
constexpr std::array<Hotkey, 10> kHotkeys{{
    {SDLK_F1, KMOD_CTRL, WindowCommand::ShowKeys, "Ctrl+F1", "these keys, over the picture"},
    {SDLK_RETURN, KMOD_ALT, WindowCommand::ToggleFullScreen, "Alt+Enter", "full screen on/off"},
    {SDLK_KP_ENTER, KMOD_ALT, WindowCommand::ToggleFullScreen, "", ""},
    {SDLK_F11, KMOD_CTRL, WindowCommand::Slower, "Ctrl+F11",
     "slower: 100000, 50000 ... 30, 18, 15 steps/s"},
    {SDLK_F12, KMOD_CTRL, WindowCommand::Faster, "Ctrl+F12", "faster, up to max (unpaced)"},
    {SDLK_F5, KMOD_CTRL, WindowCommand::Screenshot, "Ctrl+F5",
     "save the screen as a PNG in screenshots/"},
    {SDLK_PRINTSCREEN, KMOD_NONE, WindowCommand::Screenshot, "Print Screen", "the same"},
    {SDLK_F6, KMOD_CTRL, WindowCommand::ToggleRecording, "Ctrl+F6",
     "start/stop recording a GIF in screenshots/"},
    {SDLK_F7, KMOD_CTRL, WindowCommand::CopyPatternCode, "Ctrl+F7",
     "copy the pattern's code to the clipboard"},
    {SDLK_F8, KMOD_CTRL, WindowCommand::ToggleLook, "Ctrl+F8", "the exact look or the fine one"},
}};

// The key names' column over the picture.
constexpr std::size_t kKeyColumn = 13;

}  // namespace

std::optional<WindowCommand> windowHotkey(SDL_Keycode key, std::uint16_t modifiers) {
  for (const Hotkey& hotkey : kHotkeys) {
    // KMOD_CTRL and KMOD_ALT cover the left and the right key, so either bit is enough, and other
    // modifiers held as well do not prevent a match. KMOD_NONE is zero and would fail the mask
    // test, hence its own.
    if (hotkey.key == key && (hotkey.modifiers == KMOD_NONE || (modifiers & hotkey.modifiers))) {
      return hotkey.command;
    }
  }
  return std::nullopt;
}

std::vector<std::string> windowHotkeyLines() {
  std::vector<std::string> lines;
  for (const Hotkey& hotkey : kHotkeys) {
    if (hotkey.name.empty()) continue;
    std::string line(hotkey.name);
    // This pads but also cuts: "Print Screen", at 12 characters, leaves one space, and a longer
    // name would touch its help text.
    line.resize(kKeyColumn, ' ');
    lines.push_back(line + std::string(hotkey.help));
  }
  return lines;
}

std::string windowHotkeyHelp() {
  std::string text;
  for (const Hotkey& hotkey : kHotkeys) {
    if (!hotkey.name.empty()) text += cli::detail::helpLine(hotkey.name, "", hotkey.help);
  }
  return text;
}

}  // namespace z::sdl
