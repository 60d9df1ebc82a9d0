#pragma once
// What the terminal shows of the screen, and the bytes that bring it up to date: the text
// screen as real characters in their colours with the cursor where the screen has it, the
// graphics screen through libchafa, refitted whenever the terminal's size changes. Nothing
// here touches the terminal itself, so the same bytes can be checked in a test.
#include <memory>
#include <optional>
#include <string>

#include "platform/terminal/cell_grid.h"
#include "platform/terminal/cell_writer.h"
#include "platform/terminal/chafa_picture.h"
#include "platform/terminal/terminal_layout.h"
#include "present/screen_snapshot.h"

using ChafaTermInfo = struct ChafaTermInfo;

namespace z::terminal {

struct TerminalAbilities {
  ColorDepth colors = ColorDepth::Ansi16;
  PictureMode picture = PictureMode::Symbols;
};

class TerminalScreen {
 public:
  // `sequences`: the terminal's own sequences for sixel and kitty images (chafa's term info);
  // not needed for symbols. Pictures in pixels need the terminal's size in pixels too;
  // without it they are drawn in symbols.
  TerminalScreen(TerminalAbilities abilities, ChafaTermInfo* sequences = nullptr);

  // The bytes that make the terminal (of this size) show `snapshot`; "" when it already does.
  std::string update(const present::ScreenSnapshot& snapshot, const TerminalSize& size);

  // Nothing on the terminal is known any more (it was resized, and may have moved or lost
  // cells): the next update clears it and draws everything.
  void forget() { cleared_ = false; }

  // The cells the terminal shows now.
  const CellGrid& shown() const { return shown_; }

 private:
  CellGrid cellsOf(const present::ScreenSnapshot& snapshot);
  bool pictureDrawnInPixels(const present::ScreenSnapshot& snapshot) const;
  void appendPixelImage(const present::ScreenSnapshot& snapshot, std::string& out);
  void appendCursor(const present::ScreenSnapshot& snapshot, std::string& out);

  TerminalAbilities abilities_;
  ChafaTermInfo* sequences_;
  ChafaPicture cellPicture_{PictureMode::Symbols};
  std::optional<ChafaPicture> imagePicture_;
  TerminalSize size_;
  CellGrid shown_;
  bool cleared_ = false;
  // The pixel image on show, to send it again only when it changed.
  std::optional<present::ScreenSnapshot> imageShown_;
  // The cursor as last sent: hidden, or shown at a cell.
  std::optional<std::pair<int, int>> cursorShown_;
  bool cursorKnown_ = false;
};

}  // namespace z::terminal
