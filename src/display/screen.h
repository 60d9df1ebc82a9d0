#pragma once
// The one screen: an 80 x 25 text screen or the 320 x 200 four-colour graphics screen,
// with the colour graphics adapter's video memory layout, colour sets and drawing rules.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "display/error_sink.h"
#include "display/numeric.h"

namespace z {

inline constexpr int kScreenWidth = 320;
inline constexpr int kScreenHeight = 200;
inline constexpr int kTextColumns = 80;
inline constexpr int kTextRows = 25;
inline constexpr std::size_t kTextCells = std::size_t{kTextColumns} * kTextRows;
// Where the cell at row 1..25, column 1..80 sits among the text screen's cells.
constexpr std::size_t textCellIndex(int row, int column) {
  return static_cast<std::size_t>(row - 1) * kTextColumns + static_cast<std::size_t>(column - 1);
}
inline constexpr int kVideoBufferSize = 16384;

enum ScreenMode : int { kTextMode = 0, kGraphicsMode = 1 };

struct TextCell {
  std::uint8_t character = ' ';
  std::uint8_t color = 7;
};

// One pixel stored into the video buffer, as the benchmark's trace records it.
struct PixelWrite {
  std::uint16_t x;
  std::uint16_t y;
  std::uint8_t color;
};

// One drawing call that stored pixels, or a clearing of the graphics screen, as the
// benchmark's trace records it: lines and boxes with their end points clamped to the screen,
// circles with centre (x1, y1) and radius x2, pixels at (x1, y1).
struct DrawCall {
  enum class Kind : std::uint8_t { Clear, Pixel, Line, Box, Circle };
  Kind kind;
  std::uint8_t color;
  int x1;
  int y1;
  int x2;
  int y2;
};

// Everything the screen stores while recording. For measurements only: recording makes
// drawing slower.
struct DrawingTrace {
  std::vector<PixelWrite> pixels;
  std::vector<DrawCall> calls;
};

// Told of every drawing call that stores pixels and every clearing of the graphics screen,
// as a trace lists them, in order: a picture drawn again at another resolution follows them.
class DrawingFollower {
 public:
  virtual ~DrawingFollower() = default;
  virtual void follow(const DrawCall& call) = 0;
};

// The 16 numbered colours as 0xRRGGBB.
extern const std::array<std::uint32_t, 16> kColorRgb;

class Screen {
 public:
  explicit Screen(ErrorSink& errors) : errors_(errors) {}

  // --- modes and colours ---
  void setScreenMode(int mode);
  void clearScreen();
  void setCursor(int row, int column);                            // error 5 outside the screen
  void setCursorShape(int visible, int startLine, int stopLine);  // the second setCursor form
  void setColor(int foreground);                                  // text colour 0..15
  void setColor(int background, int palette);                     // graphics background and palette
  void setModeControl(int value);                                 // 0x0A or 0x0E

  // --- text ---
  void printText(std::string_view text, bool lineEnd);
  void printNumber(i16 value, bool lineEnd);
  void printNumber(float value, bool lineEnd);

  // --- drawing (colour -1 means 3; 4..255 in the low 8 bits keep the last drawing colour) ---
  void setPixel(int x, int y, int color);
  void drawLine(int x1, int y1, int x2, int y2, int color);
  // As drawLine from (x1, y1) to (x2, y2) in `color`, then from (x1, mirrorY1) to
  // (x2, mirrorY2) in `mirrorColor`: the symmetric copies' lines come in such pairs, and the
  // mirror image is drawn in the same pass where that gives the same picture.
  void drawLineAndMirror(int x1, int y1, int x2, int y2, int mirrorY1, int mirrorY2, int color,
                         int mirrorColor);
  void drawBox(int x1, int y1, int x2, int y2, int color);
  void drawCircle(int x, int y, int r, int color);

  // --- what the presentation and the picture file read ---
  int mode() const { return mode_; }
  const std::array<std::uint8_t, kVideoBufferSize>& videoBuffer() const { return video_; }
  int pixel(int x, int y) const;  // 0..3
  const TextCell& cell(int row, int column) const { return cells_[textCellIndex(row, column)]; }
  int cursorRow() const { return cursorRow_; }
  int cursorColumn() const { return cursorColumn_; }
  bool cursorVisible() const { return cursorVisible_; }
  int cursorStartLine() const { return cursorStart_; }
  int cursorStopLine() const { return cursorStop_; }
  int textColor() const { return textColor_; }
  int backgroundColor() const { return background_; }
  int palette() const { return palette_; }
  int modeControl() const { return modeControl_; }
  int drawingColor() const { return drawColor_; }
  // The screen colour numbers (0..15) that pixel values 0..3 show right now.
  std::array<int, 4> pixelColors() const;
  // Counts every change, so a presentation can tell whether anything is new.
  std::uint64_t revision() const { return revision_; }
  // Records every stored pixel and drawing call into `trace` (nullptr: no recording).
  void setDrawingTrace(DrawingTrace* trace) {
    trace_ = trace;
    noteMeasuring();
  }
  // Tells `follower` of every drawing call and clearing (nullptr: no one). Following takes the
  // recorded calls' path, so a screen that nothing follows draws as fast as ever.
  void setDrawingFollower(DrawingFollower* follower) {
    follower_ = follower;
    noteMeasuring();
  }
  // For measuring the rest of the program alone: drawing calls keep their colour rule,
  // errors and revision count but store nothing (and record nothing).
  void setStoresSkipped(bool skipped) {
    storesSkipped_ = skipped;
    noteMeasuring();
  }

 private:
  void noteMeasuring() { measured_ = trace_ != nullptr || follower_ != nullptr || storesSkipped_; }
  int lastColumn() const { return mode_ == kGraphicsMode ? 40 : kTextColumns; }
  TextCell& cellAt(int row, int column) { return cells_[textCellIndex(row, column)]; }
  void fillRows(int firstRow, int lastRow, int color);
  void newLine();
  void printNumberText(const std::string& number, bool lineEnd);
  // The colour rule of every drawing call; false (error raised) for a colour above 255.
  bool takeDrawingColor(int color, std::int16_t location);
  void plotRecorded(int x, int y);  // stored, and listed in the trace if there is one
  void traceLine(int x1, int y1, int x2, int y2);
  // A drawing call while measured (x2 is a circle's radius): nothing stored when stores are
  // skipped, else recorded, told to the follower and drawn pixel by pixel.
  void drawMeasured(DrawCall::Kind kind, int x1, int y1, int x2, int y2);
  void clearVideo();
  void recordCall(DrawCall::Kind kind, int x1, int y1, int x2, int y2) {
    const DrawCall call{kind, static_cast<std::uint8_t>(drawColor_), x1, y1, x2, y2};
    if (trace_ != nullptr) [[unlikely]] {
      trace_->calls.push_back(call);
    }
    if (follower_ != nullptr) [[unlikely]] {
      follower_->follow(call);
    }
  }

  ErrorSink& errors_;
  int mode_ = kTextMode;
  std::array<std::uint8_t, kVideoBufferSize> video_{};
  std::array<TextCell, kTextCells> cells_{};
  int cursorRow_ = 1;
  int cursorColumn_ = 1;
  bool cursorVisible_ = false;
  int cursorStart_ = 6;
  int cursorStop_ = 7;
  int textColor_ = 7;
  int background_ = 0;
  int palette_ = 0;
  int modeControl_ = 0x0A;
  int drawColor_ = 3;
  std::uint64_t revision_ = 0;
  DrawingTrace* trace_ = nullptr;
  DrawingFollower* follower_ = nullptr;
  bool storesSkipped_ = false;
  bool measured_ = false;  // recording, followed or skipping: the calls take their slow path
};

// The text of a number: a blank or "-", then the digits (reals to 7 significant digits,
// exponent form outside the fixed range). The parameter file and file names use it too.
std::string formatNumber(i16 value);
std::string formatNumber(float value);

}  // namespace z
