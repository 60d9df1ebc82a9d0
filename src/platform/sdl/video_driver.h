#pragma once
// Which of SDL's video drivers show the user a window. When no real one works, SDL falls back
// to drivers that draw into memory only ("offscreen", "dummy"); such a window is no display
// unless asked for by name (SDL_VIDEODRIVER), as tests do.
#include <string_view>

namespace z::sdl {

// `requested`: the value of SDL_VIDEODRIVER, a comma-separated list of names, or empty.
bool driverShowsWindow(std::string_view driver, std::string_view requested);

}  // namespace z::sdl
