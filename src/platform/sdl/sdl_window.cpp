/*
 * Opens the window and shows the snapshot screen or the fine picture in it, by one of two paths
 * that open settles: a renderer with a streaming texture, or the window's own surface. On both,
 * only areas reported as changed are drawn again, and a new output size, kept in textureSize_,
 * makes that everything. The overlay box is made when first needed for a picture's place and goes
 * on last. The texture path lays it over a copy, while the surface path blends it into the pixels
 * and so must restore the picture beneath first.
 */
#include "platform/sdl/sdl_window.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/sdl/quiet_standard_error.h"
#include "platform/sdl/video_driver.h"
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
  // Without the synchronising flag, presenting need not wait for the display, so the caller cannot
  // count on it for its pace.
  return SDL_CreateRenderer(window, -1, 0);
}

// `over` (0xAARRGGBB) laid over the opaque `under` by its alpha.
std::uint32_t blended(std::uint32_t over, std::uint32_t under) {
  const std::uint32_t alpha = over >> 24;
  std::uint32_t out = 0xFF000000U;
  for (int shift = 0; shift < 24; shift += 8) {
    const std::uint32_t top = (over >> shift) & 0xFFU;
    const std::uint32_t bottom = (under >> shift) & 0xFFU;
    // Adding 127 rounds to the nearest value: 101 over 50 at alpha 128 is 19278 / 255, about 75.6,
    // and gives 76. The result never exceeds 255, so no channel spills into the next.
    out |= ((top * alpha + bottom * (255U - alpha) + 127U) / 255U) << shift;
  }
  return out;
}

bool overlaps(const SDL_Rect& a, const SDL_Rect& b) {
  // The comparisons are strict, so rectangles that only share an edge do not overlap: one from x 0
  // with width 10 and one starting at x 10.
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Whether frame pixels (0xAARRGGBB) can be written into the surface as they are.
bool writableSurface(const SDL_Surface* surface) {
  // RGB888 also takes 32 bits a pixel in SDL, with the top byte unused, so the alpha byte does no
  // harm there.
  return surface != nullptr && (surface->format->format == SDL_PIXELFORMAT_RGB888 ||
                                surface->format->format == SDL_PIXELFORMAT_ARGB8888);
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(bool fullScreen, cli::ScaleMode scale) {
  {
    // Without a display the video drivers' probes print failures of their own; z's fallback
    // to the terminal is all the user needs to see.
    const QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
  }
  // Made only once the video subsystem is up, because the destructor shuts that down. From here
  // on, each early return releases whatever has been made so far.
  std::unique_ptr<SdlWindow> w(new SdlWindow(scale));
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* requested = SDL_getenv("SDL_VIDEODRIVER");
  const std::string_view driverName = driver != nullptr ? driver : "";
  if (!driverShowsWindow(driverName, requested != nullptr ? requested : "")) return nullptr;
  if (drawsInSoftware(driverName)) {
    // Hints only: SDL_RENDER_DRIVER or SDL_FRAMEBUFFER_ACCELERATION set in the environment
    // still choose otherwise.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    // Has to come before the window's surface is first asked for, which is when SDL reads it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  const present::Extent size = defaultWindowSize(usableDesktop());
  // With high density allowed, the window may have more pixels than its size says, so drawing goes
  // by the pixel size of the output, not by the size asked for here.
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  w->window_ = SDL_CreateWindow("Z", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                size.height, flags);
  if (w->window_ == nullptr) return nullptr;
  // Drawn in software, the window's own surface takes the changed parts alone, and the window
  // system gets only those; a renderer would copy and send the whole window every frame.
  const char* renderDriver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  // The hint is read back because the environment may have overruled it. With another driver
  // chosen, the test ends before the surface is asked for and the renderer path is taken.
  w->drawsOnSurface_ = drawsInSoftware(driverName) && renderDriver != nullptr &&
                       std::string_view(renderDriver) == "software" &&
                       writableSurface(SDL_GetWindowSurface(w->window_));
  if (w->drawsOnSurface_) {
    // Printable keys come to the key translator as text events, which SDL sends only while text
    // input is on.
    SDL_StartTextInput();
    return w;
  }
  w->renderer_ = createRenderer(w->window_);
  if (w->renderer_ == nullptr) return nullptr;
  SDL_StartTextInput();
  return w;
}

// Works for a window that open gave up halfway, hence the null tests. Textures go before the
// renderer that owns them, and the renderer before its window.
SdlWindow::~SdlWindow() {
  dropOverlay();
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::show(const present::ScreenSnapshot& shown, bool cursorLit,
                     present::ScreenChanges& changes) {
  if (drawsOnSurface_) {
    showOnSurface(shown, cursorLit, changes);
    return;
  }
  const present::Extent drawable = drawableSize();
  if (drawable.width <= 0 || drawable.height <= 0) return;
  // A new texture holds no picture yet, so everything must be marked before update works out the
  // areas to draw.
  if (prepareTexture(drawable)) changes.addEverything();
  if (texture_ == nullptr) return;
  for (const present::Placement& area : picture_.update(shown, cursorLit, changes, drawable)) {
    drawIntoTexture(area, [this](present::Placement part, std::uint32_t* out, int pitch) {
      picture_.draw(part, out, pitch);
    });
  }
  // The whole texture is copied even when little changed, since the renderer's back buffer is not
  // kept after a present. The overlay goes on the copy, so the texture holds the bare picture.
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  showOverlay(picture_.picture());
  SDL_RenderPresent(renderer_);
}

present::Extent SdlWindow::drawableSize() const {
  present::Extent drawable{};
  if (drawsOnSurface_) {
    SDL_GetWindowSizeInPixels(window_, &drawable.width, &drawable.height);
  } else {
    SDL_GetRendererOutputSize(renderer_, &drawable.width, &drawable.height);
  }
  return drawable;
}

void SdlWindow::drawIntoTexture(present::Placement area, const PictureDrawer& draw) {
  const SDL_Rect rect{area.x, area.y, area.width, area.height};
  void* pixels = nullptr;
  int pitch = 0;
  // Locked pixels are for writing only and may not hold the old picture, so draw has to fill the
  // whole area. The pointer is to the area's own corner; the pitch is in bytes, hence the division
  // by 4.
  if (SDL_LockTexture(texture_, &rect, &pixels, &pitch) != 0) return;
  draw(area, static_cast<std::uint32_t*>(pixels), pitch / 4);
  SDL_UnlockTexture(texture_);
}

// True only when a new, empty texture was made. False means either that the old one still fits or
// that none could be made, so callers also test texture_; after a failure the next call tries
// again.
bool SdlWindow::prepareTexture(present::Extent drawable) {
  if (texture_ != nullptr && drawable.width == textureSize_.width &&
      drawable.height == textureSize_.height) {
    return false;
  }
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                               drawable.width, drawable.height);
  if (texture_ == nullptr) return false;
  SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
  textureSize_ = drawable;
  return true;
}

namespace {

// Where the fine grid lies in a drawable area it was made for.
present::Placement finePicture(present::Extent drawable) {
  const fine::FineGeometry geometry({drawable.width, drawable.height});
  return {geometry.left(), geometry.top(), geometry.grid().width, geometry.grid().height};
}

fine::Rectangle fineArea(present::Placement area) {
  return {area.x, area.y, area.width, area.height};
}

}  // namespace

// The counterpart of show for the fine picture: look.paint decides what to draw and hands over
// each area with its pixels. Only Drawn leads to a present; after any other result the window
// keeps what it shows.
present::FineLook::Painted SdlWindow::showFine(present::FineLook& look,
                                               const std::array<int, 4>& pixelColors,
                                               bool everything) {
  using Painted = present::FineLook::Painted;
  if (drawsOnSurface_) return showFineOnSurface(look, pixelColors, everything);
  const present::Extent drawable = drawableSize();
  if (drawable.width <= 0 || drawable.height <= 0) return Painted::NotReady;
  if (prepareTexture(drawable)) everything = true;
  if (texture_ == nullptr) return Painted::NotReady;
  const Painted painted =
      look.paint({drawable.width, drawable.height}, pixelColors, everything,
                 [&](const fine::Rectangle& area, const present::FinePixels& pixels) {
                   drawIntoTexture({area.x, area.y, area.width, area.height},
                                   [&](present::Placement, std::uint32_t* out, int pitch) {
                                     pixels.write(area, out, pitch);
                                   });
                 });
  if (painted == Painted::Drawn) {
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    showOverlay(finePicture(drawable));
    SDL_RenderPresent(renderer_);
  }
  return painted;
}

present::FineLook::Painted SdlWindow::showFineOnSurface(present::FineLook& look,
                                                        const std::array<int, 4>& pixelColors,
                                                        bool everything) {
  using Painted = present::FineLook::Painted;
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr || !writableSurface(surface)) return Painted::NotReady;
  const present::Extent drawable{surface->w, surface->h};
  // showOnSurface keeps its size in the same field, so a size seen by either counts for both.
  if (drawable.width != textureSize_.width || drawable.height != textureSize_.height) {
    textureSize_ = drawable;
    everything = true;
  }
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return Painted::NotReady;
  auto* pixels = static_cast<std::uint32_t*>(surface->pixels);
  const int pitch = surface->pitch / 4;
  // The row is widened before the multiplication, so the offset is not worked out in int.
  const auto at = [&](int x, int y) { return pixels + static_cast<std::ptrdiff_t>(y) * pitch + x; };
  std::vector<SDL_Rect> rects;
  const fine::Extent output{drawable.width, drawable.height};
  const Painted painted =
      look.paint(output, pixelColors, everything,
                 [&](const fine::Rectangle& area, const present::FinePixels& fine) {
                   fine.write(area, at(area.x, area.y), pitch);
                   rects.push_back({area.x, area.y, area.width, area.height});
                 });
  if (painted == Painted::Drawn) {
    // Once the overlay has been blended in, the surface no longer holds the plain picture under
    // it, so look.draw is passed along to paint that part again.
    showOverlayOnSurface(surface, rects, finePicture(drawable),
                         [&](present::Placement area, std::uint32_t* out, int outPitch) {
                           look.draw(output, pixelColors, fineArea(area), out, outPitch);
                         });
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  // Sent after unlocking, since SDL wants the surface unlocked when it is copied to the window.
  // With no areas there is nothing to send.
  if (!rects.empty()) {
    SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
  }
  return painted;
}

void SdlWindow::showOnSurface(const present::ScreenSnapshot& shown, bool cursorLit,
                              present::ScreenChanges& changes) {
  // A new size brings a new surface, and its pixels are not kept.
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr || !writableSurface(surface)) return;
  const present::Extent drawable{surface->w, surface->h};
  if (drawable.width != textureSize_.width || drawable.height != textureSize_.height) {
    textureSize_ = drawable;
    changes.addEverything();
  }
  std::vector<SDL_Rect> rects;
  // textureSize_ may already hold the new size here, so after a failed lock it is the mark in
  // changes that still asks for a full redraw.
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
  for (const present::Placement& area : picture_.update(shown, cursorLit, changes, drawable)) {
    auto* pixels = static_cast<std::uint32_t*>(surface->pixels);
    const int pitch = surface->pitch / 4;
    // The pitch counts pixels and may be more than the width. With 2560 bytes a row it is 640, and
    // an area at (10, 3) starts at pixel 1930.
    picture_.draw(area, pixels + static_cast<std::ptrdiff_t>(area.y) * pitch + area.x, pitch);
    rects.push_back({area.x, area.y, area.width, area.height});
  }
  showOverlayOnSurface(surface, rects, picture_.picture(),
                       [this](present::Placement area, std::uint32_t* out, int outPitch) {
                         picture_.draw(area, out, outPitch);
                       });
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  if (!rects.empty()) {
    SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
  }
}

// Only drops the old box; the next picture shown makes the new one. On a surface the box appears
// or goes only where the picture is drawn again, so a change of lines needs its area marked as
// changed.
void SdlWindow::setOverlay(std::vector<std::string> lines) {
  overlayLines_ = std::move(lines);
  dropOverlay();
}

void SdlWindow::dropOverlay() {
  if (overlayTexture_ != nullptr) SDL_DestroyTexture(overlayTexture_);
  overlayTexture_ = nullptr;
  overlay_ = {};
}

bool SdlWindow::overlayForPicture(present::Placement picture) {
  if (overlayLines_.empty()) return false;
  // The box is made to suit one place of the picture, so a moved or resized picture needs a new
  // one. Width 0 stands for not made yet, and a box that comes out that way is tried again at the
  // next call.
  if (overlay_.width != 0 && picture != overlayPicture_) dropOverlay();
  if (overlay_.width == 0) {
    overlay_ = present::drawOverlay(overlayLines_, picture);
    overlayPicture_ = picture;
  }
  return overlay_.width != 0;
}

void SdlWindow::showOverlay(present::Placement picture) {
  if (!overlayForPicture(picture)) return;
  if (overlayTexture_ == nullptr) {
    overlayTexture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_STATIC, overlay_.width, overlay_.height);
    if (overlayTexture_ == nullptr) return;
    SDL_SetTextureBlendMode(overlayTexture_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(overlayTexture_, SDL_ScaleModeNearest);
    // Uploaded once and reused until dropOverlay. The texture keeps the box at its small size, 4
    // bytes a pixel, and the copy below stretches it to its place.
    SDL_UpdateTexture(overlayTexture_, nullptr, overlay_.pixels.data(), overlay_.width * 4);
  }
  const present::Placement& place = overlay_.place;
  const SDL_Rect target{place.x, place.y, place.width, place.height};
  SDL_RenderCopy(renderer_, overlayTexture_, nullptr, &target);
}

void SdlWindow::showOverlayOnSurface(SDL_Surface* surface, std::vector<SDL_Rect>& drawn,
                                     present::Placement picture, const PictureDrawer& drawPicture) {
  // When no part of the picture was drawn, the box blended in earlier still stands on the surface.
  if (drawn.empty() || !overlayForPicture(picture)) return;
  // The box clipped to the surface; drawn again, picture first, wherever the picture's new
  // parts may have covered it.
  const present::Placement& place = overlay_.place;
  const int left = std::max(place.x, 0);
  const int top = std::max(place.y, 0);
  // A box at x -4 with width 40 is cut to 0 through 35, as right is one past the last column.
  const int right = std::min(place.x + place.width, surface->w);
  const int bottom = std::min(place.y + place.height, surface->h);
  if (left >= right || top >= bottom) return;
  const SDL_Rect box{left, top, right - left, bottom - top};
  // If nothing new touches the box, its pixels are still right, and blending again would make it
  // more opaque each time.
  if (std::none_of(drawn.begin(), drawn.end(),
                   [&](const SDL_Rect& r) { return overlaps(r, box); })) {
    return;
  }
  auto* pixels = static_cast<std::uint32_t*>(surface->pixels);
  const int pitch = surface->pitch / 4;
  std::uint32_t* origin = pixels + static_cast<std::ptrdiff_t>(top) * pitch + left;
  // Puts the plain picture back first, so the blend below does not start from an earlier blend.
  drawPicture({left, top, box.w, box.h}, origin, pitch);
  for (int y = top; y < bottom; ++y) {
    // Measured from the box's own top, not the clipped one, so cut rows are skipped rather than
    // shifted. At scale 3 with place.y 10, rows 10 to 12 read font row 0 and row 13 reads row 1.
    const int row = (y - place.y) / overlay_.scale;
    std::uint32_t* out = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
    const std::uint32_t* in =
        overlay_.pixels.data() + static_cast<std::ptrdiff_t>(row) * overlay_.width;
    for (int x = left; x < right; ++x) out[x] = blended(in[(x - place.x) / overlay_.scale], out[x]);
  }
  // Added so that the caller sends the box to the window too, even where it reaches beyond the
  // areas just drawn.
  drawn.push_back(box);
}

void SdlWindow::toggleFullScreen() {
  // Asks the window itself rather than keeping a flag, so the toggle stays right when full screen
  // was set at opening.
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlWindow::setTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

double SdlWindow::refreshPeriod() const {
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window_);
  // SDL gives a rate of 0 when it does not know it, which must not reach the division. The display
  // is looked up at each call, so a window moved to another one gets that one's rate; 60 Hz gives
  // about 0.0167 seconds.
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) {
    return 1.0 / kFallbackRefreshHz;
  }
  return 1.0 / mode.refresh_rate;
}

}  // namespace z::sdl
