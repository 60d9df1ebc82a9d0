/*
 * Builds the character block and the colour block side by side in one pass over the cells, then
 * joins them.
 */
#include "present/text_screen_dump.h"

namespace z::present {

std::string textScreenDump(const Screen& screen) {
  static constexpr char kHexDigits[] = "0123456789ABCDEF";
  std::string characters;
  std::string colors;
  for (int row = 1; row <= kTextRows; ++row) {
    for (int column = 1; column <= kTextColumns; ++column) {
      const TextCell& cell = screen.cell(row, column);
      characters += static_cast<char>(cell.character);
      // The mask keeps the low four bits, so the index stays within the 16 digits.
      colors += kHexDigits[cell.color & 0x0F];
    }
    characters += '\n';
    colors += '\n';
  }
  return characters + "\n" + colors;
}

}  // namespace z::present
