#pragma once
// The one item that an entry line must hold.
#include <optional>
#include <string_view>

namespace z {

// Leading blanks are passed over. An item that starts with a double quote runs to the next
// double quote (or the line's end) and is returned without its quotes; any other item runs
// to the line's end. Empty when anything but blanks follows the item: a comma or text after
// the closing quote.
std::optional<std::string_view> singleItem(std::string_view line);

}  // namespace z
