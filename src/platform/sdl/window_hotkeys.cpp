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

constexpr std::array<Hotkey, 8> kHotkeys{{
    {SDLK_RETURN, KMOD_ALT, WindowCommand::ToggleFullScreen, "Alt+Enter", "full screen on/off"},
    {SDLK_KP_ENTER, KMOD_ALT, WindowCommand::ToggleFullScreen, "", ""},
    {SDLK_F11, KMOD_CTRL, WindowCommand::Slower, "Ctrl+F11",
     "slower: 100000, 50000, 20000, ... 30, 15 steps a second"},
    {SDLK_F12, KMOD_CTRL, WindowCommand::Faster, "Ctrl+F12",
     "faster, up to max (unpaced); the title shows a paced speed"},
    {SDLK_F5, KMOD_CTRL, WindowCommand::Screenshot, "Ctrl+F5",
     "save the screen as a PNG in the screenshots folder"},
    {SDLK_PRINTSCREEN, KMOD_NONE, WindowCommand::Screenshot, "Print Screen", "the same"},
    {SDLK_F6, KMOD_CTRL, WindowCommand::ToggleRecording, "Ctrl+F6",
     "start/stop recording the graphics screen as an animated GIF in the screenshots folder"},
    {SDLK_F8, KMOD_CTRL, WindowCommand::ToggleLook, "Ctrl+F8",
     "the exact look or the fine look (figures at the window's resolution)"},
}};

}  // namespace

std::optional<WindowCommand> windowHotkey(SDL_Keycode key, std::uint16_t modifiers) {
  for (const Hotkey& hotkey : kHotkeys) {
    if (hotkey.key == key && (hotkey.modifiers == KMOD_NONE || (modifiers & hotkey.modifiers))) {
      return hotkey.command;
    }
  }
  return std::nullopt;
}

std::string windowHotkeyHelp() {
  std::string text;
  for (const Hotkey& hotkey : kHotkeys) {
    if (!hotkey.name.empty()) text += cli::detail::helpLine(hotkey.name, "", hotkey.help);
  }
  return text;
}

}  // namespace z::sdl
