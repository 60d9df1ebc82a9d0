#include "platform/terminal/cell_writer.h"

#include <array>
#include <optional>

#include "display/screen.h"
#include "present/utf8.h"

namespace z::terminal {
namespace {

// A cursor move costs six bytes or more: a gap of this many blanks is cheaper rewritten.
constexpr int kShortGap = 4;

// ANSI numbers its eight colours red-green-blue from bit 0; the PC blue-green-red.
constexpr std::array<int, 8> kAnsiOfPcColor{0, 4, 2, 6, 1, 5, 3, 7};
constexpr int kAnsiBackgroundOffset = 10;

void appendNumber(int number, std::string& out) { out += std::to_string(number); }

void appendColor(int color, bool background, ColorDepth depth, std::string& out) {
  if (depth == ColorDepth::Ansi16) {
    appendNumber(ansiForeground(color) + (background ? kAnsiBackgroundOffset : 0), out);
    return;
  }
  const std::uint32_t rgb = kColorRgb[static_cast<std::size_t>(color & 15)];
  out += background ? "48;2;" : "38;2;";
  appendNumber(static_cast<int>((rgb >> 16) & 0xFF), out);
  out += ';';
  appendNumber(static_cast<int>((rgb >> 8) & 0xFF), out);
  out += ';';
  appendNumber(static_cast<int>(rgb & 0xFF), out);
}

// The colours the terminal draws with, as far as this update has set them.
class Pen {
 public:
  explicit Pen(ColorDepth depth) : depth_(depth) {}

  void takeUp(const TerminalCell& cell, std::string& out) {
    const bool foregroundNeeded = !cell.blank() && foreground_ != cell.foreground;
    const bool backgroundNeeded = background_ != cell.background;
    if (!foregroundNeeded && !backgroundNeeded) return;
    out += "\x1b[";
    if (foregroundNeeded) appendColor(cell.foreground, false, depth_, out);
    if (foregroundNeeded && backgroundNeeded) out += ';';
    if (backgroundNeeded) appendColor(cell.background, true, depth_, out);
    out += 'm';
    if (foregroundNeeded) foreground_ = cell.foreground;
    background_ = cell.background;
  }

  // Whether a blank written now shows as `cell` does.
  bool drawsAsBlank(const TerminalCell& cell) const {
    return cell.blank() && cell.background == background_;
  }

 private:
  ColorDepth depth_;
  // -1: not set yet in this update.
  int foreground_ = -1;
  int background_ = -1;
};

}  // namespace

int ansiForeground(int color) {
  const int base = (color & 8) != 0 ? 90 : 30;
  return base + kAnsiOfPcColor[static_cast<std::size_t>(color & 7)];
}

void appendMoveTo(int column, int row, std::string& out) {
  out += "\x1b[";
  appendNumber(row + 1, out);
  out += ';';
  appendNumber(column + 1, out);
  out += 'H';
}

namespace {

// Whether the unchanged cells from the cursor up to `column` can be written again as blanks.
bool shortBlankGap(const CellGrid& next, int row, std::optional<int> cursor, int column,
                   const Pen& pen) {
  if (!cursor || column - *cursor > kShortGap) return false;
  for (int c = *cursor; c < column; ++c) {
    if (!pen.drawsAsBlank(next.at(c, row))) return false;
  }
  return true;
}

}  // namespace

void appendChanges(const CellGrid& next, CellGrid& shown, ColorDepth depth, std::string& out) {
  Pen pen(depth);
  for (int row = 0; row < next.rows(); ++row) {
    // Where the terminal's cursor stands in this row; none after the row's last cell, where
    // the next character would wrap.
    std::optional<int> cursor;
    for (int column = 0; column < next.columns(); ++column) {
      const TerminalCell& cell = next.at(column, row);
      TerminalCell& old = shown.at(column, row);
      if (cell.looksLike(old)) continue;
      if (shortBlankGap(next, row, cursor, column, pen)) {
        out.append(static_cast<std::size_t>(column - *cursor), ' ');
      } else if (cursor != column) {
        appendMoveTo(column, row, out);
      }
      pen.takeUp(cell, out);
      present::appendUtf8(out, cell.symbol);
      old = cell;
      cursor = column + 1 < next.columns() ? std::optional<int>(column + 1) : std::nullopt;
    }
  }
}

}  // namespace z::terminal
