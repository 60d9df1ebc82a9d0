#pragma once
// A contact sheet: many headless runs, one a seed or a pattern code, side by side in one PNG.
#include <ostream>

#include "z-render/render_options.h"

namespace z::headless {

// Runs every tile's pattern on every core and writes the sheet to options.run.pngFile; a
// progress line goes to err while it takes longer than a second. Throws UsageError for a bad
// key script or codes file.
int runContactSheet(const CommandLine& options, std::ostream& out, std::ostream& err);

}  // namespace z::headless
