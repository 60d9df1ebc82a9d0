#pragma once
// The window "Z": shows the screen at 4:3, enlarged as the scale mode says and letterboxed,
// at the full resolution of high-density displays. Lives on the main thread.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/cli/desktop_command_line.h"
#include "platform/sdl/picture_scaling.h"

namespace z::sdl {

class SdlWindow {
 public:
  // Empty when there is no display to open a window on.
  static std::unique_ptr<SdlWindow> open(bool fullScreen, cli::ScaleMode scale);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // A painted frame (frame_painter.h); in graphics mode its pixels are two wide. Only where
  // the window shows the source rectangles `changed` is the picture drawn again, unless
  // the window's size changed.
  void show(std::span<const std::uint32_t> frame, bool graphics,
            const std::vector<Placement>& changed);
  void toggleFullScreen();
  void setTitle(const std::string& title);
  // The display's refresh period in seconds.
  double refreshPeriod() const;

 private:
  SdlWindow() = default;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;  // the drawable area's size, drawn 1:1
  Extent textureSize_{0, 0};
  cli::ScaleMode scale_ = cli::ScaleMode::Sharp;
  PictureScaling scaling_;
  Extent scaledSource_{0, 0};
  std::vector<std::uint32_t> rowCache_;
};

}  // namespace z::sdl
