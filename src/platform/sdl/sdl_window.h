#pragma once
// The window "Z": shows the screen at 4:3, enlarged as the scale mode says and letterboxed,
// at the full resolution of high-density displays. Lives on the main thread.
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/cli/desktop_command_line.h"
#include "present/overlay_image.h"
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
  // A message laid over the picture at every show from the next on, never into the screen's
  // picture; no lines: none. The host draws everything again when it changes.
  void setOverlay(std::vector<std::string> lines);
  void toggleFullScreen();
  void setTitle(const std::string& title);
  // The display's refresh period in seconds.
  double refreshPeriod() const;

 private:
  explicit SdlWindow(cli::ScaleMode scale) : picture_(scale) {}
  void showOnSurface(const present::ScreenSnapshot& shown, bool cursorLit,
                     present::ScreenChanges& changes);
  // The message for the picture's present place, drawn again when the picture moved; false
  // when there is none to show.
  bool overlayForPicture();
  // Copies the message over the picture just drawn by the renderer.
  void showOverlay();
  // Lays the message over the picture in the window's surface, where `drawn` may have drawn
  // over it; adds the part it changed to `drawn`.
  void showOverlayOnSurface(SDL_Surface* surface, std::vector<SDL_Rect>& drawn);
  void dropOverlay();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;  // the drawable area's size, drawn 1:1
  // No renderer: the picture is drawn straight into the window's surface.
  bool drawsOnSurface_ = false;
  present::Extent textureSize_{0, 0};  // of the texture, or of the surface drawn on
  present::ScaledFrame picture_;
  std::vector<std::string> overlayLines_;
  present::OverlayImage overlay_;          // the lines drawn for `overlayPicture_`; width 0: none
  SDL_Texture* overlayTexture_ = nullptr;  // the renderer's copy of `overlay_`, or null
  present::Placement overlayPicture_{};
};

}  // namespace z::sdl
