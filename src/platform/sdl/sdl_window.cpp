#include "platform/sdl/sdl_window.h"

#include <string_view>

#include "platform/sdl/quiet_standard_error.h"
#include "platform/sdl/video_driver.h"
#include "present/frame_painter.h"
#include "present/overlay_image.h"
#include "present/window_layout.h"

namespace z::sdl {
namespace {

constexpr double kFallbackRefreshHz = 60.0;

present::Extent usableDesktop() {
  SDL_Rect bounds{};
  if (SDL_GetDisplayUsableBounds(0, &bounds) != 0) return {640, 480};
  return {bounds.w, bounds.h};
}

SDL_Renderer* createRenderer(SDL_Window* window) {
  // Synchronised to the display when the system can; any renderer otherwise.
  if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC)) return r;
  return SDL_CreateRenderer(window, -1, 0);
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(bool fullScreen, cli::ScaleMode scale) {
  {
    // Without a display the video drivers' probes print failures of their own; z's fallback
    // to the terminal is all the user needs to see.
    const QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
  }
  std::unique_ptr<SdlWindow> w(new SdlWindow());
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* requested = SDL_getenv("SDL_VIDEODRIVER");
  const std::string_view driverName = driver != nullptr ? driver : "";
  if (!driverShowsWindow(driverName, requested != nullptr ? requested : "")) return nullptr;
  if (drawsInSoftware(driverName)) {
    // Hints only: SDL_RENDER_DRIVER or SDL_FRAMEBUFFER_ACCELERATION set in the environment
    // still choose otherwise.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  const present::Extent size = defaultWindowSize(usableDesktop());
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  w->window_ = SDL_CreateWindow("Z", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                size.height, flags);
  if (w->window_ == nullptr) return nullptr;
  w->renderer_ = createRenderer(w->window_);
  if (w->renderer_ == nullptr) return nullptr;
  w->scale_ = scale;
  SDL_StartTextInput();
  return w;
}

SdlWindow::~SdlWindow() {
  if (overlay_ != nullptr) SDL_DestroyTexture(overlay_);
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

present::Extent SdlWindow::drawableSize() const {
  present::Extent drawable{};
  SDL_GetRendererOutputSize(renderer_, &drawable.width, &drawable.height);
  return drawable;
}

bool SdlWindow::prepareTexture(present::Extent drawable, bool& ready) {
  ready = drawable.width > 0 && drawable.height > 0;
  if (!ready) return false;
  if (texture_ != nullptr && drawable.width == textureSize_.width &&
      drawable.height == textureSize_.height) {
    return false;
  }
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                               drawable.width, drawable.height);
  ready = texture_ != nullptr;
  if (!ready) return false;
  SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
  textureSize_ = drawable;
  scaledSource_ = {0, 0};
  return true;
}

void SdlWindow::show(std::span<const std::uint32_t> frame, bool graphics) {
  const present::Extent drawable = drawableSize();
  bool ready = false;
  prepareTexture(drawable, ready);
  if (!ready) return;
  // The screen at its own resolution: graphics pixels are two frame pixels wide.
  const int step = graphics ? 2 : 1;
  const present::Extent source{present::kFrameWidth / step, present::kFrameHeight};
  if (source.width != scaledSource_.width) {
    scaling_ = present::planScaling(scale_, source, drawable);
    scaledSource_ = source;
  }
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return;
  present::drawScaled(scaling_, {frame, present::kFrameWidth, step}, source.height, drawable,
                      static_cast<std::uint32_t*>(pixels), pitch / 4, rowCache_);
  SDL_UnlockTexture(texture_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  showOverlay(scaling_.picture);
  SDL_RenderPresent(renderer_);
}

present::FineLook::Painted SdlWindow::showFine(present::FineLook& look,
                                               const std::array<int, 4>& pixelColors,
                                               bool everything) {
  using Painted = present::FineLook::Painted;
  const present::Extent drawable = drawableSize();
  bool ready = false;
  everything = prepareTexture(drawable, ready) || everything;
  if (!ready) return Painted::NotReady;
  const Painted painted =
      look.paint({drawable.width, drawable.height}, pixelColors, everything,
                 [&](const fine::Rectangle& area, const present::FinePixels& pixels) {
                   const SDL_Rect rect{area.x, area.y, area.width, area.height};
                   void* out = nullptr;
                   int pitch = 0;
                   if (SDL_LockTexture(texture_, &rect, &out, &pitch) != 0) return;
                   pixels.write(area, static_cast<std::uint32_t*>(out), pitch / 4);
                   SDL_UnlockTexture(texture_);
                 });
  if (painted == Painted::Drawn) {
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    const fine::FineGeometry geometry({drawable.width, drawable.height});
    showOverlay({geometry.left(), geometry.top(), geometry.grid().width, geometry.grid().height});
    SDL_RenderPresent(renderer_);
  }
  return painted;
}

void SdlWindow::setOverlay(std::vector<std::string> lines) {
  overlayLines_ = std::move(lines);
  dropOverlay();
}

void SdlWindow::dropOverlay() {
  if (overlay_ != nullptr) SDL_DestroyTexture(overlay_);
  overlay_ = nullptr;
}

void SdlWindow::showOverlay(const present::Placement& picture) {
  if (overlayLines_.empty()) return;
  if (overlay_ != nullptr && picture != overlayPicture_) dropOverlay();
  if (overlay_ == nullptr) {
    const present::OverlayImage image = present::drawOverlay(overlayLines_, picture);
    if (image.width == 0) return;
    overlay_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                 image.width, image.height);
    if (overlay_ == nullptr) return;
    SDL_SetTextureBlendMode(overlay_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(overlay_, SDL_ScaleModeNearest);
    SDL_UpdateTexture(overlay_, nullptr, image.pixels.data(), image.width * 4);
    overlayPicture_ = picture;
    overlayPlace_ = {image.place.x, image.place.y, image.place.width, image.place.height};
  }
  SDL_RenderCopy(renderer_, overlay_, nullptr, &overlayPlace_);
}

void SdlWindow::toggleFullScreen() {
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlWindow::setTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

double SdlWindow::refreshPeriod() const {
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) {
    return 1.0 / kFallbackRefreshHz;
  }
  return 1.0 / mode.refresh_rate;
}

}  // namespace z::sdl
