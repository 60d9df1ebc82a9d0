#pragma once
// The window "Z": shows the screen at 4:3, enlarged as the scale mode says and letterboxed,
// at the full resolution of high-density displays. Lives on the main thread.
#include <SDL.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/cli/desktop_command_line.h"
#include "present/fine_look.h"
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
  // The fine look at the drawable area's own size: only the areas that changed, or all of
  // it when `everything`. NotReady (nothing shown) while the grid is at another size.
  present::FineLook::Painted showFine(present::FineLook& look,
                                      const std::array<int, 4>& pixelColors, bool everything);
  // The drawable area in the display's pixels (the fine look's output size).
  present::Extent drawableSize() const;
  // A message laid over the picture at every show from the next on, never into the screen's
  // picture; no lines: none. The host draws everything again when it changes.
  void setOverlay(std::vector<std::string> lines);
  void toggleFullScreen();
  void setTitle(const std::string& title);
  // The display's refresh period in seconds.
  double refreshPeriod() const;

 private:
  explicit SdlWindow(cli::ScaleMode scale) : picture_(scale) {}
  // Draws `area` of the drawable area into `out`, rows of `pitch` pixels from its top left.
  using PictureDrawer = std::function<void(present::Placement area, std::uint32_t* out, int pitch)>;

  void showOnSurface(const present::ScreenSnapshot& shown, bool cursorLit,
                     present::ScreenChanges& changes);
  present::FineLook::Painted showFineOnSurface(present::FineLook& look,
                                               const std::array<int, 4>& pixelColors,
                                               bool everything);
  // A streaming texture of the drawable area's size (null when none can be made); true when
  // it was made anew and holds nothing yet.
  bool prepareTexture(present::Extent drawable);
  // Draws `area` of the texture with `draw`, locking only that part.
  void drawIntoTexture(present::Placement area, const PictureDrawer& draw);
  // The message for the picture's present place, drawn again when the picture moved; false
  // when there is none to show.
  bool overlayForPicture(present::Placement picture);
  // Copies the message over the picture just drawn by the renderer.
  void showOverlay(present::Placement picture);
  // Lays the message over the picture in the window's surface, where `drawn` may have drawn
  // over it, drawing the picture under it again with `drawPicture`; adds the part it changed
  // to `drawn`.
  void showOverlayOnSurface(SDL_Surface* surface, std::vector<SDL_Rect>& drawn,
                            present::Placement picture, const PictureDrawer& drawPicture);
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
