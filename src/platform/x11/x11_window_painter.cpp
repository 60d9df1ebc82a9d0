#include "platform/x11/x11_window_painter.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <stdexcept>

namespace z::x11 {
namespace {

// The buffer the pixels go through: 256 KiB, seventeen rows of a 3840-pixel screen. What
// the window shows stays with the X server, so nothing bigger is ever needed.
constexpr std::size_t kBufferPixels = std::size_t{64} * 1024;

// Xlib reports protocol errors through one process-wide handler; a window that its owner
// destroys while z paints it raises BadWindow or BadDrawable, which ends the painting.
std::atomic<bool> windowLost{false};
// A server that has the shared-memory extension may still refuse this client's memory (it
// runs on another machine, or in another namespace): z then sends its pixels in requests.
std::atomic<int> sharedMemoryRequest{-1};
std::atomic<bool> sharedMemoryRefused{false};

int recordError(Display* /*display*/, XErrorEvent* error) {
  if (error->request_code == sharedMemoryRequest.load()) {
    sharedMemoryRefused.store(true);
  } else if (error->error_code == BadWindow || error->error_code == BadDrawable ||
             error->error_code == BadMatch) {
    windowLost.store(true);
  }
  return 0;
}

}  // namespace

struct X11WindowPainter::Connection {
  Display* display = nullptr;
  GC gc = nullptr;
  // Its size and data are set for each piece sent; its pixels are the buffer's.
  XImage* image = nullptr;
  Window root = 0;
  present::Extent screen{0, 0};
  XShmSegmentInfo shared{};
  bool sharing = false;
  std::vector<std::uint32_t> ownPixels;  // the buffer, where no memory is shared
  std::uint32_t* pixels = nullptr;

  void shareMemory(Visual* visual, int depth);
  void keepOwnPixels(Visual* visual, int depth);

  ~Connection() {
    if (image != nullptr) {
      // The pixels belong to the buffer, the segment's description to this connection.
      image->data = nullptr;
      image->obdata = nullptr;
      XDestroyImage(image);
    }
    if (sharing) {
      XShmDetach(display, &shared);
      XSync(display, False);
      shmdt(shared.shmaddr);
    }
    if (gc != nullptr) XFreeGC(display, gc);
    if (display != nullptr) XCloseDisplay(display);
  }
};

void X11WindowPainter::Connection::shareMemory(Visual* visual, int depth) {
  int opcode = 0;
  int event = 0;
  int error = 0;
  if (XShmQueryExtension(display) == 0 ||
      XQueryExtension(display, "MIT-SHM", &opcode, &event, &error) == 0) {
    return;
  }
  shared.shmid = shmget(IPC_PRIVATE, kBufferPixels * sizeof(std::uint32_t), IPC_CREAT | 0600);
  if (shared.shmid < 0) return;
  void* address = shmat(shared.shmid, nullptr, 0);
  if (reinterpret_cast<std::intptr_t>(address) == -1) {  // shmat's failure
    shmctl(shared.shmid, IPC_RMID, nullptr);
    return;
  }
  shared.shmaddr = static_cast<char*>(address);
  shared.readOnly = True;
  sharedMemoryRequest.store(opcode);
  XShmAttach(display, &shared);
  XSync(display, False);
  // Gone from the system as soon as both sides have let go of it, however z ends.
  shmctl(shared.shmid, IPC_RMID, nullptr);
  if (sharedMemoryRefused.load()) {
    shmdt(shared.shmaddr);
    return;
  }
  image = XShmCreateImage(display, visual, static_cast<unsigned>(depth), ZPixmap, shared.shmaddr,
                          &shared, 1, 1);
  sharing = image != nullptr;
  if (!sharing) {
    XShmDetach(display, &shared);
    XSync(display, False);
    shmdt(shared.shmaddr);
    return;
  }
  pixels = reinterpret_cast<std::uint32_t*>(shared.shmaddr);
}

void X11WindowPainter::Connection::keepOwnPixels(Visual* visual, int depth) {
  ownPixels.assign(kBufferPixels, 0);
  pixels = ownPixels.data();
  image = XCreateImage(display, visual, static_cast<unsigned>(depth), ZPixmap, 0,
                       reinterpret_cast<char*>(pixels), 1, 1, 32, 4);
}

X11WindowPainter::X11WindowPainter(const DrawTarget& target, cli::ScaleMode scale)
    : x_(std::make_unique<Connection>()), picture_(scale) {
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
  x_->root = RootWindowOfScreen(attributes.screen);
  x_->screen = {WidthOfScreen(attributes.screen), HeightOfScreen(attributes.screen)};
  fitTo({attributes.width, attributes.height});
  // Only what the window's owner allows every client to watch: its geometry, its exposure
  // and its end. Input stays with the owner.
  XSelectInput(x_->display, window_, StructureNotifyMask | ExposureMask);
  x_->gc = XCreateGC(x_->display, window_, 0, nullptr);
  x_->shareMemory(attributes.visual, attributes.depth);
  if (!x_->sharing) x_->keepOwnPixels(attributes.visual, attributes.depth);
  if (x_->image == nullptr || x_->image->bits_per_pixel != 32) {
    throw std::runtime_error("the window's pixels are not 32 bits wide");
  }
  XSync(x_->display, False);
  if (windowLost.load())
    throw std::runtime_error("the window " + std::to_string(window_) + " is gone");
}

X11WindowPainter::~X11WindowPainter() = default;

int X11WindowPainter::connection() const { return ConnectionNumber(x_->display); }

bool X11WindowPainter::sharesMemory() const { return x_->sharing; }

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
  const int left = left_;
  const int top = top_;
  const present::Extent painted{
      visible(x, size.width, x_->screen.width, kMaxPainted.width, left_),
      visible(y, size.height, x_->screen.height, kMaxPainted.height, top_)};
  if (painted.width != extent_.width || painted.height != extent_.height || left != left_ ||
      top != top_) {
    extent_ = painted;
    needsPainting_ = true;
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

void X11WindowPainter::show(const present::ScreenSnapshot& shown, present::ScreenChanges& changes) {
  if (extent_.width == 0 || extent_.height == 0) {
    changes.clear();  // nothing of the window can be seen: painted whole once it can
    needsPainting_ = true;
    return;
  }
  if (needsPainting_) changes.addEverything();
  for (const present::Placement& area : picture_.update(shown, false, changes, extent_)) {
    paintArea(area, [this](present::Placement part, std::uint32_t* out, int pitch) {
      picture_.draw(part, out, pitch);
    });
  }
  finishSending();
}

present::FineLook::Painted X11WindowPainter::showFine(present::FineLook& look,
                                                      const std::array<int, 4>& pixelColors) {
  using Painted = present::FineLook::Painted;
  if (extent_.width == 0 || extent_.height == 0) return Painted::NotReady;
  const Painted painted =
      look.paint({extent_.width, extent_.height}, pixelColors, needsPainting_,
                 [this](const fine::Rectangle& area, const present::FinePixels& pixels) {
                   paintArea({area.x, area.y, area.width, area.height},
                             [&](present::Placement part, std::uint32_t* out, int pitch) {
                               pixels.write({part.x, part.y, part.width, part.height}, out, pitch);
                             });
                 });
  if (painted != Painted::NotReady) finishSending();
  return painted;
}

void X11WindowPainter::finishSending() {
  if (x_->sharing && bufferUsed_ > 0) {
    // The server reads the shared pixels when it gets to the requests: the next frame
    // writes them only after that.
    XSync(x_->display, False);
  } else {
    XFlush(x_->display);
  }
  bufferUsed_ = 0;
  needsPainting_ = false;
}

void X11WindowPainter::paintArea(present::Placement area, const AreaPainter& paint) {
  const auto width = static_cast<std::size_t>(area.width);
  const int rowsAtMost = static_cast<int>(std::max<std::size_t>(1, kBufferPixels / width));
  for (int top = area.y; top < area.y + area.height; top += rowsAtMost) {
    const int rows = std::min(rowsAtMost, area.y + area.height - top);
    const std::size_t size = width * static_cast<std::size_t>(rows);
    if (bufferUsed_ + size > kBufferPixels) {
      if (x_->sharing) XSync(x_->display, False);
      bufferUsed_ = 0;
    }
    paint({area.x, top, area.width, rows}, x_->pixels + bufferUsed_, area.width);
    send(bufferUsed_, area.width, rows, area.x, top);
    bufferUsed_ += size;
  }
}

void X11WindowPainter::send(std::size_t offset, int width, int rows, int x, int y) {
  XImage& image = *x_->image;
  image.width = width;
  image.height = rows;
  image.bytes_per_line = width * 4;
  image.data = reinterpret_cast<char*>(x_->pixels + offset);
  if (x_->sharing) {
    XShmPutImage(x_->display, window_, x_->gc, &image, 0, 0, left_ + x, top_ + y,
                 static_cast<unsigned>(width), static_cast<unsigned>(rows), False);
  } else {
    XPutImage(x_->display, window_, x_->gc, &image, 0, 0, left_ + x, top_ + y,
              static_cast<unsigned>(width), static_cast<unsigned>(rows));
  }
}

}  // namespace z::x11
