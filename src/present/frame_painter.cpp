/*
 * Turns a screen snapshot into opaque 32-bit pixels. In graphics mode it unpacks two-bit values
 * from the video buffer and maps them through the snapshot's four colours; otherwise it draws the
 * text cells from the font and lays the cursor over them. The caller decides by the clock, through
 * cursorLitAt, whether the cursor is in its lit phase.
 */
#include "present/frame_painter.h"

#include <cassert>
#include <cmath>
#include <cstdint>

#include "display/machine.h"
#include "display/video_layout.h"
#include "present/cp437_font.h"

namespace z::present {
namespace {

constexpr std::uint32_t kOpaque = 0xFF000000u;
constexpr int kBlack = 0;

std::uint32_t& at(std::span<std::uint32_t> frame, int x, int y) {
  return frame[static_cast<std::size_t>(y) * kFrameWidth + static_cast<std::size_t>(x)];
}

int pixelValue(const ScreenSnapshot& snapshot, int x, int y) {
  // The shift brings the pixel's two bits to the bottom of its byte, giving a value from 0 to 3.
  return (snapshot.videoBuffer[videoByteOffset(x, y)] >> videoBitShift(x)) & 3;
}

void paintGraphics(const ScreenSnapshot& snapshot, std::span<std::uint32_t> frame, Placement area) {
  std::array<std::uint32_t, 4> colors{};
  for (std::size_t v = 0; v < colors.size(); ++v) colors[v] = framePixel(snapshot.pixelColors[v]);
  for (int y = area.y; y < area.y + area.height; ++y) {
    for (int x = area.x; x < area.x + area.width; ++x) {
      const std::uint32_t color = colors[static_cast<std::size_t>(pixelValue(snapshot, x, y))];
      // The area counts screen pixels, and the frame is twice as wide: x = 5 fills frame columns
      // 10 and 11.
      at(frame, 2 * x, y) = color;
      at(frame, 2 * x + 1, y) = color;
    }
  }
}

void paintCell(const TextCell& cell, int row, int column, std::span<std::uint32_t> frame) {
  const auto& glyph = kCp437Font[cell.character];
  const std::uint32_t foreground = framePixel(cell.color & 15);
  const std::uint32_t background = framePixel(kBlack);
  const int left = (column - 1) * kCellSize;
  const int top = (row - 1) * kCellSize;
  for (int line = 0; line < kCellSize; ++line) {
    const unsigned bits = glyph[static_cast<std::size_t>(line)];
    for (int dx = 0; dx < kCellSize; ++dx) {
      // Bit 7 is the leftmost pixel, so 0x80 sets just the first. Clear bits are painted too,
      // which wipes an earlier character or cursor.
      const bool set = ((bits >> (7 - dx)) & 1u) != 0;
      at(frame, left + dx, top + line) = set ? foreground : background;
    }
  }
}

// The adapter draws the cursor on the scan lines from start to stop of the cursor's cell, in
// the cell's text colour; a start line below the stop line wraps round through the cell's
// bottom to its top. Lines past the cell's eight are not shown.
void paintCursor(const ScreenSnapshot& snapshot, std::span<std::uint32_t> frame) {
  const int row = snapshot.cursorRow;
  const int column = snapshot.cursorColumn;
  // Rows and columns count from 1; a cursor outside the page is skipped before its cell is looked
  // up.
  if (row < 1 || row > kTextRows || column < 1 || column > kTextColumns) return;
  const std::uint32_t color = framePixel(snapshot.cell(row, column).color & 15);
  const auto lit = [&](int line) {
    if (snapshot.cursorStartLine <= snapshot.cursorStopLine) {
      return line >= snapshot.cursorStartLine && line <= snapshot.cursorStopLine;
    }
    return line >= snapshot.cursorStartLine || line <= snapshot.cursorStopLine;
  };
  for (int line = 0; line < kCellSize; ++line) {
    if (!lit(line)) continue;
    for (int dx = 0; dx < kCellSize; ++dx) {
      at(frame, (column - 1) * kCellSize + dx, (row - 1) * kCellSize + line) = color;
    }
  }
}

}  // namespace

bool cursorLitAt(double seconds) {
  // Even phases are lit: 2.5 phases round down to 2, lit, and 3.2 to 3, dark.
  return static_cast<std::int64_t>(std::floor(seconds / kCursorBlinkPhaseSeconds)) % 2 == 0;
}

std::uint32_t framePixel(int color) {
  return kOpaque | kColorRgb[static_cast<std::size_t>(color & 15)];
}

void paintFrame(const ScreenSnapshot& snapshot, bool cursorLit, std::span<std::uint32_t> frame) {
  paintFrame(snapshot, cursorLit, frame, {0, 0, kScreenWidth, kScreenHeight});
}

void paintFrame(const ScreenSnapshot& snapshot, bool cursorLit, std::span<std::uint32_t> frame,
                Placement graphicsArea) {
  assert(frame.size() == static_cast<std::size_t>(kFrameWidth * kFrameHeight));
  if (snapshot.mode == kGraphicsMode) {
    paintGraphics(snapshot, frame, graphicsArea);
    return;
  }
  // Text mode repaints the whole page whatever graphicsArea says, and the cursor must come after
  // its cell, which would cover it.
  for (int row = 1; row <= kTextRows; ++row) {
    for (int column = 1; column <= kTextColumns; ++column) {
      paintCell(snapshot.cell(row, column), row, column, frame);
    }
  }
  if (cursorLit && snapshot.cursorVisible) paintCursor(snapshot, frame);
}

}  // namespace z::present
