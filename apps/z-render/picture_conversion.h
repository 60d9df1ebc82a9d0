#pragma once
// --pic-to-png: a picture file shown as a PNG in a chosen background colour and palette.
#include <ostream>

#include "z-render/render_options.h"

namespace z::headless {

// kExitFileFailed, with a message on err, when the picture file is missing, short or not a
// picture, or when the PNG cannot be written ("-" streams it to out).
int convertPictureToPng(const ConvertOptions& options, std::ostream& out, std::ostream& err);

}  // namespace z::headless
