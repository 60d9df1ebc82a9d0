#pragma once
// Where the parameter editor reports its errors: one fixed number per failing operation,
// within the parameter screens' hundred.
#include "display/numeric.h"

namespace z {

inline constexpr i16 kLocationEditorConversion = 401;  // the typed number is too large
inline constexpr i16 kLocationEditorStore = 402;       // the rounded value fits no integer
inline constexpr i16 kLocationDotLayoutDraw = 403;     // dot type selection for drawing
inline constexpr i16 kLocationDotLayoutEntry = 404;    // dot type selection for an entry

}  // namespace z
