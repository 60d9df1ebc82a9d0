#pragma once
// One headless run of the program, and the conversion of a picture file to a PNG.
#include <ostream>

#include "z-render/render_options.h"

namespace z::headless {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFileFailed = 1;
inline constexpr int kExitUsage = 2;

// Runs start-up and the main loop to the end of the run, then writes the outputs. Throws
// UsageError for an unreadable or bad key script; kExitFileFailed when an output cannot be
// written (each failure named on err). With the digest option, prints it on out.
int runRender(const RunOptions& options, std::ostream& out, std::ostream& err);

}  // namespace z::headless
