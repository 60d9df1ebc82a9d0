#pragma once
// The window "Z": shows 640 x 200 frames at 4:3, scaled with crisp pixels and letterboxed,
// at the full resolution of high-density displays. Lives on the main thread.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace z::sdl {

class SdlWindow {
 public:
  // Empty when there is no display to open a window on.
  static std::unique_ptr<SdlWindow> open(bool fullScreen);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  void show(std::span<const std::uint32_t> frame);
  void toggleFullScreen();
  void setTitle(const std::string& title);
  // The display's refresh period in seconds.
  double refreshPeriod() const;

 private:
  SdlWindow() = default;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
};

}  // namespace z::sdl
