#pragma once
// Which of SDL's video drivers show the user a window. When no real one works, SDL falls back
// to drivers that draw into memory only ("offscreen", "dummy"); such a window is no display
// unless asked for by name (SDL_VIDEODRIVER), as tests do.
#include <string_view>

namespace z::sdl {

// `requested`: the value of SDL_VIDEODRIVER, a comma-separated list of names, or empty.
bool driverShowsWindow(std::string_view driver, std::string_view requested);

// Whether the window is best drawn by SDL's own software renderer straight into the window
// system's shared-memory image. Under X11 that costs a few milliseconds a frame and keeps z
// light; a GL renderer there may load a software GL driver of some 90 MB. Other drivers
// have no such image, so their window surface would go through GL anyway.
bool drawsInSoftware(std::string_view driver);

}  // namespace z::sdl
