#pragma once
// How the graphics screen is shown: its own 320 x 200 pixels enlarged (exact), or its figures
// drawn again at the output's resolution (fine). Text screens are always exact.
#include <string_view>

namespace z::cli {

enum class Look { Exact, Fine };

// exact or fine. Throws UsageError.
Look parseLook(std::string_view option, std::string_view text);

}  // namespace z::cli
