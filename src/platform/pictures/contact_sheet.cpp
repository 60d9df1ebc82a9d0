/*
 * Lays equally sized pictures out in a grid on a background and writes a label under each.
 * sheetGeometry fixes the grid, and contactSheet takes both the sheet size and each tile's corner
 * from it, so the copies stay inside the sheet. The first tile sets the size for all.
 */
#include "platform/pictures/contact_sheet.h"

#include <algorithm>

#include "platform/pictures/label_font.h"

namespace z::pictures {

namespace {
constexpr int kLabelScale = 2;  // 14 pixels of the 16-pixel strip
}  // namespace

SheetGeometry sheetGeometry(int tiles, int columns, int tileWidth, int tileHeight) {
  const int across = std::min(columns, tiles);
  // Rounds up so that a part-filled last row counts: 7 tiles in 3 columns give 9 / 3 = 3 rows.
  return {across, (tiles + across - 1) / across, tileWidth, tileHeight};
}

ColorPicture contactSheet(const std::vector<ColorPicture>& tiles,
                          const std::vector<std::string>& labels, int columns) {
  const SheetGeometry g =
      sheetGeometry(static_cast<int>(tiles.size()), columns, tiles[0].width, tiles[0].height);
  ColorPicture sheet{g.width(), g.height(), {}};
  sheet.colors.assign(
      static_cast<std::size_t>(sheet.width) * static_cast<std::size_t>(sheet.height),
      kSheetBackground);
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    const ColorPicture& tile = tiles[i];
    const int left = g.left(static_cast<int>(i));
    const int top = g.top(static_cast<int>(i));
    for (int y = 0; y < tile.height; ++y) {
      const auto row = tile.colors.begin() + static_cast<std::ptrdiff_t>(y) * tile.width;
      std::copy(row, row + tile.width,
                sheet.colors.begin() + static_cast<std::ptrdiff_t>(top + y) * sheet.width + left);
    }
    // Centres the 14-pixel label in its strip, 1 pixel below the tile. labels needs an entry for
    // each tile.
    drawLabel(sheet, left, top + tile.height + (kLabelStrip - kGlyphHeight * kLabelScale) / 2,
              labels[i], kLabelColor, kLabelScale);
  }
  return sheet;
}

}  // namespace z::pictures
