#include "platform/terminal/chafa_picture.h"

#include <chafa.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

#include "display/screen.h"
#include "platform/terminal/sixel_image.h"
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

}  // namespace

ChafaPicture::ChafaPicture(PictureMode mode)
    : mode_(mode),
      symbols_(chafa_symbol_map_new()),
      config_(chafa_canvas_config_new()),
      frame_(static_cast<std::size_t>(present::kFrameWidth * present::kFrameHeight)) {
  // Thin lines and slopes are what the patterns are made of.
  chafa_symbol_map_add_by_tags(
      symbols_, static_cast<ChafaSymbolTags>(CHAFA_SYMBOL_TAG_SPACE | CHAFA_SYMBOL_TAG_BLOCK |
                                             CHAFA_SYMBOL_TAG_BORDER | CHAFA_SYMBOL_TAG_DIAGONAL));
  chafa_symbol_map_remove_by_tags(symbols_, CHAFA_SYMBOL_TAG_WIDE);
  chafa_canvas_config_set_symbol_map(config_, symbols_);
  chafa_canvas_config_set_canvas_mode(config_, CHAFA_CANVAS_MODE_TRUECOLOR);
  chafa_canvas_config_set_pixel_mode(config_, CHAFA_PIXEL_MODE_SYMBOLS);
  // Four flat colours: nothing to dither or enhance, and none may be invented.
  chafa_canvas_config_set_dither_mode(config_, CHAFA_DITHER_MODE_NONE);
  chafa_canvas_config_set_preprocessing_enabled(config_, FALSE);
  // A picture of a few thousand cells is drawn faster on this thread than by a pool that
  // chafa would otherwise start for every picture (and size by reading the CPUs online).
  chafa_set_n_threads(1);
  if (mode == PictureMode::Symbols) cellLooks_ = std::make_unique<CellLooks>(config_);
}

ChafaPicture::~ChafaPicture() {
  chafa_canvas_config_unref(config_);
  chafa_symbol_map_unref(symbols_);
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
                                     int cellWidth, int cellHeight) {
  if (mode_ == PictureMode::Kitty) return kittyImage(snapshot, place);
  // The cells' own size where the image may be that large, and whole bands of six rows.
  const int width = std::min(place.columns * std::max(cellWidth, 0), kMaxSixelWidth);
  int height = std::min(place.rows * std::max(cellHeight, 0), kMaxSixelHeight);
  height -= height % kSixelBand;
  return sixelImage(snapshot, width, height);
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
