#include "platform/terminal/chafa_picture.h"

#include <chafa.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <limits>
#include <string_view>

#include "display/screen.h"
#include "present/frame_painter.h"

namespace z::terminal {
namespace {

constexpr char32_t kFullBlock = U'\u2588';
constexpr int kSixelBand = 6;
// Kitty takes at most 4096 bytes of base64 a chunk.
constexpr std::size_t kKittyChunk = 4096;

int distanceSquared(std::uint32_t a, std::uint32_t b) {
  int sum = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
    sum += d * d;
  }
  return sum;
}

// The colour on show (of the four the pixel values stand for) nearest to chafa's choice,
// other than `apart` (-1: any).
std::uint8_t nearestShownColor(int rgb, const std::array<int, 4>& shown, int apart = -1) {
  auto best = static_cast<std::uint8_t>(shown[0]);
  int bestDistance = std::numeric_limits<int>::max();
  for (const int color : shown) {
    if (color == apart) continue;
    const int d = distanceSquared(static_cast<std::uint32_t>(rgb),
                                  kColorRgb[static_cast<std::size_t>(color)]);
    if (d < bestDistance) {
      bestDistance = d;
      best = static_cast<std::uint8_t>(color);
    }
  }
  return best;
}

// Sixel colour registers are given in whole percents of full intensity.
int toPercent(int intensity) { return (intensity * 100 + 127) / 255; }
int fromPercent(int percent) { return (std::min(percent, 100) * 255 + 50) / 100; }

// Reads the number at `at` (moving past it), -1 if none is there.
int readNumber(std::string_view text, std::size_t& at) {
  if (at >= text.size() || std::isdigit(static_cast<unsigned char>(text[at])) == 0) return -1;
  int value = 0;
  while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0 &&
         value < 100000) {
    value = value * 10 + (text[at++] - '0');
  }
  return value;
}

// chafa builds its own palette for a sixel image, and a register can come out a little off
// the colour it stands for (red as 65 % instead of 67 %). Every colour register defined in
// RGB ("#N;2;R;G;B") is set to the colour on show nearest to it, in the nearest whole
// percents, so the image shows exactly the screen's colours.
std::string withColorsOnShow(std::string_view sixels, const std::array<int, 4>& shown) {
  std::string out;
  out.reserve(sixels.size());
  std::size_t at = 0;
  while (at < sixels.size()) {
    const std::size_t hash = sixels.find('#', at);
    if (hash == std::string_view::npos) break;
    out.append(sixels.substr(at, hash + 1 - at));
    at = hash + 1;
    std::size_t end = at;
    const int color = readNumber(sixels, end);
    std::array<int, 4> fields{};  // the colour space, then its three values
    bool definition = color >= 0;
    for (int& field : fields) {
      if (!definition || end >= sixels.size() || sixels[end] != ';') {
        definition = false;
        break;
      }
      ++end;
      field = readNumber(sixels, end);
      definition = field >= 0;
    }
    if (!definition || fields[0] != 2) continue;  // a colour chosen, or not in RGB: kept
    const int rgb =
        (fromPercent(fields[1]) << 16) | (fromPercent(fields[2]) << 8) | fromPercent(fields[3]);
    const std::uint32_t exact = kColorRgb[nearestShownColor(rgb, shown)];
    out += std::to_string(color) + ";2";
    for (int shift = 16; shift >= 0; shift -= 8) {
      out += ";" + std::to_string(toPercent(static_cast<int>((exact >> shift) & 0xFF)));
    }
    at = end;
  }
  out.append(sixels.substr(std::min(at, sixels.size())));
  return out;
}

ChafaPixelMode chafaPixelMode(PictureMode mode) {
  switch (mode) {
    case PictureMode::Sixel:
      return CHAFA_PIXEL_MODE_SIXELS;
    case PictureMode::Kitty:  // written without chafa's canvas (see kittyImage)
    case PictureMode::Symbols:
      break;
  }
  return CHAFA_PIXEL_MODE_SYMBOLS;
}

}  // namespace

ChafaPicture::ChafaPicture(PictureMode mode)
    : mode_(mode),
      symbols_(chafa_symbol_map_new()),
      config_(chafa_canvas_config_new()),
      frame_(static_cast<std::size_t>(present::kFrameWidth * present::kFrameHeight)) {
  // A picture of a few thousand cells is drawn faster on this thread than by a pool that
  // chafa would otherwise start for every picture (and size by reading the CPUs online).
  chafa_set_n_threads(1);
  // Thin lines and slopes are what the patterns are made of.
  chafa_symbol_map_add_by_tags(
      symbols_, static_cast<ChafaSymbolTags>(CHAFA_SYMBOL_TAG_SPACE | CHAFA_SYMBOL_TAG_BLOCK |
                                             CHAFA_SYMBOL_TAG_BORDER | CHAFA_SYMBOL_TAG_DIAGONAL));
  chafa_symbol_map_remove_by_tags(symbols_, CHAFA_SYMBOL_TAG_WIDE);
  chafa_canvas_config_set_symbol_map(config_, symbols_);
  chafa_canvas_config_set_canvas_mode(config_, CHAFA_CANVAS_MODE_TRUECOLOR);
  chafa_canvas_config_set_pixel_mode(config_, chafaPixelMode(mode));
  // Four flat colours: nothing to dither or enhance, and none may be invented.
  chafa_canvas_config_set_dither_mode(config_, CHAFA_DITHER_MODE_NONE);
  chafa_canvas_config_set_preprocessing_enabled(config_, FALSE);
  if (mode == PictureMode::Symbols) cellLooks_ = std::make_unique<CellLooks>(config_);
}

ChafaPicture::~ChafaPicture() {
  if (canvas_ != nullptr) chafa_canvas_unref(canvas_);
  chafa_canvas_config_unref(config_);
  chafa_symbol_map_unref(symbols_);
}

void ChafaPicture::drawInto(const present::ScreenSnapshot& snapshot, int columns, int rows,
                            int cellWidth, int cellHeight) {
  if (canvas_ == nullptr || columns != canvasColumns_ || rows != canvasRows_ ||
      cellWidth != canvasCellWidth_ || cellHeight != canvasCellHeight_) {
    if (canvas_ != nullptr) chafa_canvas_unref(canvas_);
    chafa_canvas_config_set_geometry(config_, columns, rows);
    chafa_canvas_config_set_cell_geometry(config_, cellWidth, cellHeight);
    canvas_ = chafa_canvas_new(config_);
    canvasColumns_ = columns;
    canvasRows_ = rows;
    canvasCellWidth_ = cellWidth;
    canvasCellHeight_ = cellHeight;
  }
  // Sixels come in bands of six rows, and chafa fits a sixel image to whole bands.
  const int width = columns * cellWidth;
  const int height = rows * cellHeight - rows * cellHeight % kSixelBand;
  enlarge(snapshot, width, height);
  chafa_canvas_draw_all_pixels(canvas_, CHAFA_PIXEL_BGRA8_UNASSOCIATED,
                               reinterpret_cast<const guint8*>(scaled_.data()), width, height,
                               width * 4);
}

void ChafaPicture::enlarge(const present::ScreenSnapshot& snapshot, int width, int height) {
  // An image in pixels gets the picture at its final size, enlarged by nearest neighbour, so
  // that the terminal has nothing to resample: the screen's pixels stay crisp blocks in the
  // screen's colours, with no blends between them.
  present::paintFrame(snapshot, false, frame_);
  scaled_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  const auto at = [](int x, int y, int rowLength) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(rowLength) +
           static_cast<std::size_t>(x);
  };
  for (int y = 0; y < height; ++y) {
    const int fromY = y * present::kFrameHeight / height;
    for (int x = 0; x < width; ++x) {
      scaled_[at(x, y, width)] =
          frame_[at(x * present::kFrameWidth / width, fromY, present::kFrameWidth)];
    }
  }
}

void ChafaPicture::paintCells(const present::ScreenSnapshot& snapshot, CellRect place,
                              CellGrid& grid) {
  const std::vector<CellLook>& looks = cellLooks_->update(snapshot, place.columns, place.rows);
  for (int row = 0; row < place.rows; ++row) {
    for (int column = 0; column < place.columns; ++column) {
      if (!grid.contains(place.left + column, place.top + row)) continue;
      const CellLook& look =
          looks[static_cast<std::size_t>(row) * static_cast<std::size_t>(place.columns) +
                static_cast<std::size_t>(column)];
      const char32_t symbol = look.symbol;
      const gint foreground = look.foreground;
      const gint background = look.background;
      TerminalCell& cell = grid.at(place.left + column, place.top + row);
      if (symbol == U' ' || symbol == kFullBlock || foreground == background) {
        // One colour in the whole cell: a blank of that colour, however chafa wrote it.
        cell = {U' ', 0,
                nearestShownColor(symbol == kFullBlock ? foreground : background,
                                  snapshot.pixelColors)};
        continue;
      }
      // chafa may blend a line thinner than its symbols with what is around it; the line
      // keeps the colour on show nearest to the blend that is not the background's, so that
      // thin lines never vanish into it.
      cell.symbol = symbol;
      cell.background = nearestShownColor(background, snapshot.pixelColors);
      cell.foreground = nearestShownColor(foreground, snapshot.pixelColors, cell.background);
    }
  }
}

std::string ChafaPicture::pixelImage(const present::ScreenSnapshot& snapshot, CellRect place,
                                     int cellWidth, int cellHeight, ChafaTermInfo* terminal) {
  if (mode_ == PictureMode::Kitty) return kittyImage(snapshot, place);
  drawInto(snapshot, place.columns, place.rows, cellWidth, cellHeight);
  GString* printed = chafa_canvas_print(canvas_, terminal);
  std::string out(printed->str, printed->len);
  g_string_free(printed, TRUE);
  return withColorsOnShow(out, snapshot.pixelColors);
}

std::string ChafaPicture::kittyImage(const present::ScreenSnapshot& snapshot, CellRect place) {
  // The screen at its own 320 x 200: kitty enlarges an image to its cells by nearest
  // neighbour, so its pixels stay crisp blocks in their colours.
  present::paintFrame(snapshot, false, frame_);
  std::vector<Bytef> rgb;
  rgb.reserve(frame_.size() / 2 * 3);
  for (std::size_t at = 0; at < frame_.size(); at += 2) {  // each pixel is painted two wide
    for (int shift = 16; shift >= 0; shift -= 8)
      rgb.push_back(static_cast<Bytef>(frame_[at] >> shift));
  }
  // Four colours in runs shrink to a few per cent: a picture costs a few kilobytes.
  uLongf packedSize = compressBound(static_cast<uLong>(rgb.size()));
  std::vector<Bytef> packed(packedSize);
  if (compress2(packed.data(), &packedSize, rgb.data(), static_cast<uLong>(rgb.size()),
                Z_DEFAULT_COMPRESSION) != Z_OK) {
    return {};
  }
  gchar* base64 = g_base64_encode(packed.data(), packedSize);
  const std::string_view text(base64);

  // The new picture is shown before the one under it is deleted, so the terminal never
  // shows the bare background between the two; the two take turns with their numbers.
  const int previous = kittyImageId_;
  kittyImageId_ = previous == 1 ? 2 : 1;
  std::string out = "\x1b_Ga=T,f=24,o=z,q=2,i=" + std::to_string(kittyImageId_) +
                    ",s=" + std::to_string(kScreenWidth) + ",v=" + std::to_string(kScreenHeight) +
                    ",c=" + std::to_string(place.columns) + ",r=" + std::to_string(place.rows);
  for (std::size_t from = 0; from < text.size(); from += kKittyChunk) {
    if (from > 0) out += "\x1b_Gq=2";
    out += from + kKittyChunk < text.size() ? ",m=1;" : ",m=0;";
    out += text.substr(from, kKittyChunk);
    out += "\x1b\\";
  }
  g_free(base64);
  if (previous != 0) out += "\x1b_Ga=d,d=I,q=2,i=" + std::to_string(previous) + "\x1b\\";
  return out;
}

}  // namespace z::terminal
