/*
 * Accepts the two look names exactly, letter case included; other text, even empty, is a
 * UsageError naming the option.
 */
#include "platform/cli/look.h"

#include <string>

#include "platform/cli/command_line.h"

namespace z::cli {

Look parseLook(std::string_view option, std::string_view text) {
  if (text == "exact") return Look::Exact;
  if (text == "fine") return Look::Fine;
  throw UsageError(std::string(option) + " needs exact or fine, not " + quoted(text));
}

}  // namespace z::cli
