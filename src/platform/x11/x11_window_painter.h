#pragma once
// Draws frames into an X window that z did not create: the root window or one handed to it,
// scaled as the desktop window scales them. It only watches the window (its size, exposure
// and end) and paints it; it never reads its input, never changes its size or properties and
// never destroys it.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/cli/desktop_command_line.h"
#include "platform/x11/draw_target.h"
#include "present/fine_look.h"
#include "present/picture_scaling.h"
#include "present/window_layout.h"

namespace z::x11 {

class X11WindowPainter {
 public:
  // Throws std::runtime_error (with the reason) when the display or the window cannot be used.
  X11WindowPainter(const DrawTarget& target, cli::ScaleMode scale);
  ~X11WindowPainter();
  X11WindowPainter(const X11WindowPainter&) = delete;
  X11WindowPainter& operator=(const X11WindowPainter&) = delete;

  // The connection's file descriptor, to wait on for events.
  int connection() const;
  // Takes the events that have come. False once the window is gone.
  bool handleEvents();
  // Whether the window needs painting again though the frame is the same (exposed, resized).
  bool needsPainting() const { return needsPainting_; }
  // Paints the 640 x 200 frame letterboxed into the part of the window that can be seen (the
  // whole window, unless it reaches beyond the screen), at most kMaxPainted; `graphics`: the
  // frame holds the graphics screen, each of its pixels two frame pixels wide.
  void show(std::span<const std::uint32_t> frame, bool graphics);
  // The fine look at the window's own size: only the areas that changed, or all of it when
  // the window needs painting. NotReady (nothing painted) while the grid is at another size.
  present::FineLook::Painted showFine(present::FineLook& look,
                                      const std::array<int, 4>& pixelColors);
  // What of the window is painted (the part on the screen): the fine look's output size.
  present::Extent extent() const { return extent_; }

  // The most painted: more than any screen of today shows, and a few tens of megabytes.
  static constexpr present::Extent kMaxPainted{7680, 4320};

  WindowId window() const { return window_; }

 private:
  struct Connection;
  // The window is now `size`: what of it can be seen is painted from now on.
  void fitTo(present::Extent size);
  void makeImage();
  void dropImage();
  // Sends `area` of the window from `pixels`, a band of rows at a time through a small image.
  void sendFine(const fine::Rectangle& area, const present::FinePixels& pixels);

  std::unique_ptr<Connection> x_;
  WindowId window_ = 0;
  // What is painted: extent_ pixels from (left_, top_) in the window.
  int left_ = 0;
  int top_ = 0;
  present::Extent extent_{0, 0};
  bool needsPainting_ = true;
  // The exact frame scaled to the whole window; made only when it is first shown.
  std::vector<std::uint32_t> pixels_;
  std::vector<std::uint32_t> band_;
  cli::ScaleMode scale_;
  // The plan for the current window size and source width; replanned when either changes.
  present::PictureScaling scaling_;
  present::Extent plannedFor_{0, 0};
  int plannedSourceWidth_ = 0;
  std::vector<std::uint32_t> rowCache_;
};

}  // namespace z::x11
