#pragma once
// The keys the window takes for itself and never passes to the program, in the convention
// of PC emulator front ends. A new one is an entry in the table of window_hotkeys.cpp and a
// case where SdlWindowHost performs its command.
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace z::sdl {

enum class WindowCommand {
  ToggleFullScreen,
  Slower,
  Faster,
  Screenshot,
  ToggleRecording,
  CopyPatternCode,
  ShowKeys,
  ToggleLook
};

std::optional<WindowCommand> windowHotkey(SDL_Keycode key, std::uint16_t modifiers);

// One line per hotkey for z --help.
std::string windowHotkeyHelp();
// The same, shown over the picture by ShowKeys.
std::vector<std::string> windowHotkeyLines();

}  // namespace z::sdl
