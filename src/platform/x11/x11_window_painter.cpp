#include "platform/x11/x11_window_painter.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "present/frame_painter.h"

namespace z::x11 {
namespace {

// Xlib reports protocol errors through one process-wide handler; a window that its owner
// destroys while z paints it raises BadWindow or BadDrawable, which ends the painting.
std::atomic<bool> windowLost{false};

// The fine look's band: a few rows of the widest window, small enough to stay in the cache.
constexpr std::size_t kBandPixels = std::size_t{64} * 1024;

int recordError(Display* /*display*/, XErrorEvent* error) {
  if (error->error_code == BadWindow || error->error_code == BadDrawable ||
      error->error_code == BadMatch) {
    windowLost.store(true);
  }
  return 0;
}

}  // namespace

struct X11WindowPainter::Connection {
  Display* display = nullptr;
  GC gc = nullptr;
  XImage* image = nullptr;
  XImage* band = nullptr;  // over the painter's band of rows
  Visual* visual = nullptr;
  int depth = 0;
  Window root = 0;
  present::Extent screen{0, 0};

  ~Connection() {
    for (XImage* i : {image, band}) {
      if (i == nullptr) continue;
      i->data = nullptr;  // the pixels belong to the painter
      XDestroyImage(i);
    }
    if (gc != nullptr) XFreeGC(display, gc);
    if (display != nullptr) XCloseDisplay(display);
  }
};

X11WindowPainter::X11WindowPainter(const DrawTarget& target, cli::ScaleMode scale)
    : x_(std::make_unique<Connection>()), scale_(scale) {
  x_->display = XOpenDisplay(nullptr);
  if (x_->display == nullptr) throw std::runtime_error("cannot open the X display");
  XSetErrorHandler(recordError);
  window_ = target.window.value_or(DefaultRootWindow(x_->display));
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(x_->display, window_, &attributes) == 0 || windowLost.load()) {
    throw std::runtime_error("there is no window " + std::to_string(window_));
  }
  // The frame's own 0xRRGGBB layout: what every true-colour display of 24 bits uses.
  const Visual* visual = attributes.visual;
  if (visual->c_class != TrueColor || attributes.depth < 24 || visual->red_mask != 0xFF0000 ||
      visual->green_mask != 0xFF00 || visual->blue_mask != 0xFF) {
    throw std::runtime_error("the window's colours are not 24-bit true colour");
  }
  x_->visual = attributes.visual;
  x_->depth = attributes.depth;
  x_->root = RootWindowOfScreen(attributes.screen);
  x_->screen = {WidthOfScreen(attributes.screen), HeightOfScreen(attributes.screen)};
  // Only what the window's owner allows every client to watch: its geometry, its exposure
  // and its end. Input stays with the owner.
  XSelectInput(x_->display, window_, StructureNotifyMask | ExposureMask);
  x_->gc = XCreateGC(x_->display, window_, 0, nullptr);
  fitTo({attributes.width, attributes.height});
  XSync(x_->display, False);
  if (windowLost.load())
    throw std::runtime_error("the window " + std::to_string(window_) + " is gone");
}

X11WindowPainter::~X11WindowPainter() = default;

int X11WindowPainter::connection() const { return ConnectionNumber(x_->display); }

void X11WindowPainter::fitTo(present::Extent size) {
  // Where the window stands on the screen; a window reaching beyond it (larger than the
  // screen, or partly off it) shows only the part on it.
  int x = 0;
  int y = 0;
  Window child = 0;
  if (XTranslateCoordinates(x_->display, window_, x_->root, 0, 0, &x, &y, &child) == 0) {
    x = 0;
    y = 0;
  }
  const auto visible = [](int at, int length, int screen, int most, int& from) {
    from = std::clamp(-at, 0, length);
    return std::clamp(std::min(length, screen - at) - from, 0, most);
  };
  const present::Extent painted{
      visible(x, size.width, x_->screen.width, kMaxPainted.width, left_),
      visible(y, size.height, x_->screen.height, kMaxPainted.height, top_)};
  if (painted.width == extent_.width && painted.height == extent_.height) return;
  extent_ = painted;
  dropImage();
  needsPainting_ = true;
}

void X11WindowPainter::dropImage() {
  if (x_->image == nullptr) return;
  x_->image->data = nullptr;
  XDestroyImage(x_->image);
  x_->image = nullptr;
  std::vector<std::uint32_t>().swap(pixels_);
}

void X11WindowPainter::makeImage() {
  dropImage();
  if (extent_.width == 0 || extent_.height == 0) return;  // nothing of it can be seen
  pixels_.assign(static_cast<std::size_t>(extent_.width) * static_cast<std::size_t>(extent_.height),
                 0);
  x_->image =
      XCreateImage(x_->display, x_->visual, static_cast<unsigned>(x_->depth), ZPixmap, 0,
                   reinterpret_cast<char*>(pixels_.data()), static_cast<unsigned>(extent_.width),
                   static_cast<unsigned>(extent_.height), 32, extent_.width * 4);
  if (x_->image == nullptr || x_->image->bits_per_pixel != 32) {
    throw std::runtime_error("the window's pixels are not 32 bits wide");
  }
}

bool X11WindowPainter::handleEvents() {
  while (XPending(x_->display) > 0) {
    XEvent event;
    XNextEvent(x_->display, &event);
    switch (event.type) {
      case ConfigureNotify:
        // Moved or resized: the part that can be seen may be another.
        fitTo({event.xconfigure.width, event.xconfigure.height});
        break;
      case Expose:
        needsPainting_ = true;
        break;
      case DestroyNotify:
        windowLost.store(true);
        break;
      default:
        break;
    }
  }
  return !windowLost.load();
}

void X11WindowPainter::show(std::span<const std::uint32_t> frame, bool graphics) {
  if (x_->image == nullptr) makeImage();
  if (x_->image == nullptr) return;
  const int step = graphics ? 2 : 1;
  const present::Extent source{present::kFrameWidth / step, present::kFrameHeight};
  if (extent_.width != plannedFor_.width || extent_.height != plannedFor_.height ||
      source.width != plannedSourceWidth_) {
    scaling_ = present::planScaling(scale_, source, extent_);
    plannedFor_ = extent_;
    plannedSourceWidth_ = source.width;
  }
  present::drawScaled(scaling_, {frame, present::kFrameWidth, step}, source.height, extent_,
                      pixels_.data(), extent_.width, rowCache_);
  XPutImage(x_->display, window_, x_->gc, x_->image, 0, 0, left_, top_,
            static_cast<unsigned>(extent_.width), static_cast<unsigned>(extent_.height));
  XFlush(x_->display);
  needsPainting_ = false;
}

present::FineLook::Painted X11WindowPainter::showFine(present::FineLook& look,
                                                      const std::array<int, 4>& pixelColors) {
  using Painted = present::FineLook::Painted;
  // Only the fine look is shown meanwhile: the exact frame's memory is given back.
  dropImage();
  const Painted painted =
      look.paint({extent_.width, extent_.height}, pixelColors, needsPainting_,
                 [this](const fine::Rectangle& area, const present::FinePixels& pixels) {
                   sendFine(area, pixels);
                 });
  if (painted == Painted::NotReady) return painted;
  XFlush(x_->display);
  needsPainting_ = false;
  return painted;
}

void X11WindowPainter::sendFine(const fine::Rectangle& area, const present::FinePixels& pixels) {
  // As wide as the window, so that any area's rows fit.
  if (x_->band == nullptr || x_->band->width != extent_.width) {
    if (x_->band != nullptr) {
      x_->band->data = nullptr;
      XDestroyImage(x_->band);
    }
    const int rows =
        std::max(1, static_cast<int>(kBandPixels / static_cast<std::size_t>(extent_.width)));
    band_.assign(static_cast<std::size_t>(extent_.width) * static_cast<std::size_t>(rows), 0);
    x_->band =
        XCreateImage(x_->display, x_->visual, static_cast<unsigned>(x_->depth), ZPixmap, 0,
                     reinterpret_cast<char*>(band_.data()), static_cast<unsigned>(extent_.width),
                     static_cast<unsigned>(rows), 32, extent_.width * 4);
    if (x_->band == nullptr || x_->band->bits_per_pixel != 32) {
      throw std::runtime_error("the window's pixels are not 32 bits wide");
    }
  }
  for (int y = area.y; y < area.y + area.height; y += x_->band->height) {
    const int rows = std::min(x_->band->height, area.y + area.height - y);
    pixels.write({area.x, y, area.width, rows}, band_.data(), x_->band->width);
    XPutImage(x_->display, window_, x_->gc, x_->band, 0, 0, left_ + area.x, top_ + y,
              static_cast<unsigned>(area.width), static_cast<unsigned>(rows));
  }
}

}  // namespace z::x11
