#pragma once
// The window "Z": shows the screen at 4:3, enlarged as the scale mode says and letterboxed,
// at the full resolution of high-density displays. Lives on the main thread.
#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/cli/desktop_command_line.h"
#include "present/fine_look.h"
#include "present/picture_scaling.h"
#include "present/window_layout.h"

namespace z::sdl {

class SdlWindow {
 public:
  // Empty when there is no display to open a window on.
  static std::unique_ptr<SdlWindow> open(bool fullScreen, cli::ScaleMode scale);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // A painted frame (frame_painter.h); in graphics mode its pixels are two wide.
  void show(std::span<const std::uint32_t> frame, bool graphics);
  // The fine look at the drawable area's own size: only the areas that changed, or all of
  // it when `everything`. NotReady (nothing shown) while the grid is at another size.
  present::FineLook::Painted showFine(present::FineLook& look,
                                      const std::array<int, 4>& pixelColors, bool everything);
  // The drawable area in the display's pixels (the fine look's output size).
  present::Extent drawableSize() const;
  // A message laid over the picture at every show from the next on, never into the frame;
  // no lines: none.
  void setOverlay(std::vector<std::string> lines);
  void toggleFullScreen();
  void setTitle(const std::string& title);
  // The display's refresh period in seconds.
  double refreshPeriod() const;

 private:
  SdlWindow() = default;
  // A streaming texture of the drawable area's size; true when it was made anew (its pixels
  // are not yet drawn). False in `ready` when there is none.
  bool prepareTexture(present::Extent drawable, bool& ready);
  // Copies the message over `picture` just drawn, drawing it first for a new picture size.
  void showOverlay(const present::Placement& picture);
  void dropOverlay();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;  // the drawable area's size, drawn 1:1
  present::Extent textureSize_{0, 0};
  cli::ScaleMode scale_ = cli::ScaleMode::Sharp;
  present::PictureScaling scaling_;
  present::Extent scaledSource_{0, 0};
  std::vector<std::uint32_t> rowCache_;
  std::vector<std::string> overlayLines_;
  SDL_Texture* overlay_ = nullptr;  // the lines drawn for `overlayPicture_`, or null
  present::Placement overlayPicture_{};
  SDL_Rect overlayPlace_{};
};

}  // namespace z::sdl
