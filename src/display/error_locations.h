#pragma once
// Where the display services report their errors: one fixed number per failing operation,
// within the display services' hundred.
#include "display/numeric.h"

namespace z {

inline constexpr i16 kLocationSetScreenMode = 101;
inline constexpr i16 kLocationSetCursor = 102;
inline constexpr i16 kLocationSetCursorShape = 103;
inline constexpr i16 kLocationSetTextColor = 104;
inline constexpr i16 kLocationSetGraphicsColor = 105;
inline constexpr i16 kLocationSetModeControl = 106;
inline constexpr i16 kLocationSetPixel = 107;
inline constexpr i16 kLocationDrawLine = 108;
inline constexpr i16 kLocationDrawBox = 109;
inline constexpr i16 kLocationDrawCircle = 110;
inline constexpr i16 kLocationPlayTone = 111;
inline constexpr i16 kLocationPlayTune = 112;

}  // namespace z
