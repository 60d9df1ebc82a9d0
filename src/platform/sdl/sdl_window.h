#pragma once
// The window "Z": shows the screen at 4:3, enlarged as the scale mode says and letterboxed,
// at the full resolution of high-density displays. Lives on the main thread.
#include <SDL.h>

#include <memory>
#include <string>

#include "platform/cli/desktop_command_line.h"
#include "present/scaled_frame.h"

namespace z::sdl {

class SdlWindow {
 public:
  // Empty when there is no display to open a window on.
  static std::unique_ptr<SdlWindow> open(bool fullScreen, cli::ScaleMode scale);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // The screen, drawn again only where `changes` says it changed since the last call
  // (clearing them) unless the window's size changed. `cursorLit`: the blinking text
  // cursor is in its visible phase.
  void show(const present::ScreenSnapshot& shown, bool cursorLit, present::ScreenChanges& changes);
  void toggleFullScreen();
  void setTitle(const std::string& title);
  // The display's refresh period in seconds.
  double refreshPeriod() const;

 private:
  explicit SdlWindow(cli::ScaleMode scale) : picture_(scale) {}
  void showOnSurface(const present::ScreenSnapshot& shown, bool cursorLit,
                     present::ScreenChanges& changes);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;  // the drawable area's size, drawn 1:1
  // No renderer: the picture is drawn straight into the window's surface.
  bool drawsOnSurface_ = false;
  present::Extent textureSize_{0, 0};  // of the texture, or of the surface drawn on
  present::ScaledFrame picture_;
};

}  // namespace z::sdl
