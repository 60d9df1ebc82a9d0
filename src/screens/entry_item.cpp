/*
 * Cuts one item out of an entry line without copying it, so the view returned is good only while
 * the line's characters live.
 */
#include "screens/entry_item.h"

#include <algorithm>

#include "display/parse_number.h"

namespace z {

std::optional<std::string_view> singleItem(std::string_view line) {
  std::size_t first = 0;
  while (first < line.size() && isBlank(line[first])) ++first;
  const std::string_view text = line.substr(first);
  // A blank line gives an empty item, not a refusal; the empty test also keeps front() off an
  // empty view.
  if (text.empty() || text.front() != '"') {
    if (text.find(',') != std::string_view::npos) return std::nullopt;
    return text;
  }
  const std::size_t close = text.find('"', 1);
  if (close == std::string_view::npos) return text.substr(1);
  const std::string_view rest = text.substr(close + 1);
  if (!std::all_of(rest.begin(), rest.end(), isBlank)) return std::nullopt;
  return text.substr(1, close - 1);
}

}  // namespace z
