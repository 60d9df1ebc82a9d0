#pragma once
// Draws frames into an X window that z did not create: the root window or one handed to it,
// scaled as the desktop window scales them. It only watches the window (its size, exposure
// and end) and paints it; it never reads its input, never changes its size or properties and
// never destroys it. The X server keeps what the window shows, so only what changed is sent,
// through a small buffer shared with the server (MIT-SHM) where it has one, else in
// requests; a whole window is painted piece by piece through the same buffer.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/cli/desktop_command_line.h"
#include "platform/x11/draw_target.h"
#include "present/fine_look.h"
#include "present/scaled_frame.h"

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
  // Paints the screen letterboxed into the part of the window that can be seen (the whole
  // window, unless it reaches beyond the screen), at most kMaxPainted: where `changes` says
  // it changed since the last call (clearing them), or everywhere when the window needs
  // painting.
  void show(const present::ScreenSnapshot& shown, present::ScreenChanges& changes);
  // The fine look at the painted part's own size: only the areas that changed, or all of it
  // when the window needs painting. NotReady (nothing painted) while the grid is at another
  // size.
  present::FineLook::Painted showFine(present::FineLook& look,
                                      const std::array<int, 4>& pixelColors);
  // What of the window is painted (the part on the screen): the fine look's output size.
  present::Extent extent() const { return extent_; }

  // The most painted: more than any screen of today shows.
  static constexpr present::Extent kMaxPainted{7680, 4320};

  WindowId window() const { return window_; }
  // Whether the pixels go through memory shared with the X server.
  bool sharesMemory() const;

 private:
  struct Connection;
  // The window is now `size`: what of it can be seen is painted from now on.
  void fitTo(present::Extent size);
  // Draws `area` of the painted part into `out`, rows of `pitch` pixels from its top left.
  using AreaPainter = std::function<void(present::Placement area, std::uint32_t* out, int pitch)>;
  // Sends `area`, drawn by `paint` a band of rows at a time into the buffer.
  void paintArea(present::Placement area, const AreaPainter& paint);
  // Lets the server read what was sent before the buffer is written again.
  void finishSending();
  // Sends `rows` rows of `width` pixels from the buffer at `offset` to (x, y) of the window.
  void send(std::size_t offset, int width, int rows, int x, int y);

  std::unique_ptr<Connection> x_;
  WindowId window_ = 0;
  // What is painted: extent_ pixels from (left_, top_) in the window.
  int left_ = 0;
  int top_ = 0;
  present::Extent extent_{0, 0};
  bool needsPainting_ = true;
  // The buffer's pixels from its start that are written and sent since the server last had
  // time to read them.
  std::size_t bufferUsed_ = 0;
  present::ScaledFrame picture_;
};

}  // namespace z::x11
