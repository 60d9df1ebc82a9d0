#pragma once
// A contact sheet: many screens side by side in rows, each with a label strip under it.
#include <string>
#include <vector>

#include "platform/pictures/color_picture.h"

namespace z::pictures {

inline constexpr int kSheetGap = 8;     // between tiles and around the sheet
inline constexpr int kLabelStrip = 16;  // under each tile, holding its label
inline constexpr std::uint8_t kSheetBackground = 0;
inline constexpr std::uint8_t kLabelColor = 7;

struct SheetGeometry {
  int columns = 0;  // tiles in a row: the columns asked for, or fewer when there are fewer
  int rows = 0;
  int tileWidth = 0;
  int tileHeight = 0;

  // Tile i's top-left corner.
  int left(int i) const { return kSheetGap + (i % columns) * (tileWidth + kSheetGap); }
  int top(int i) const {
    return kSheetGap + (i / columns) * (tileHeight + kLabelStrip + kSheetGap);
  }
  int width() const { return kSheetGap + columns * (tileWidth + kSheetGap); }
  int height() const { return kSheetGap + rows * (tileHeight + kLabelStrip + kSheetGap); }
};

// tiles >= 1, columns >= 1.
SheetGeometry sheetGeometry(int tiles, int columns, int tileWidth, int tileHeight);

// The tiles (all of one size) in order, each labelled with its text.
ColorPicture contactSheet(const std::vector<ColorPicture>& tiles,
                          const std::vector<std::string>& labels, int columns);

}  // namespace z::pictures
