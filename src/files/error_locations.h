#pragma once
// Where the file commands report their errors: one fixed number per failing step, within
// the file commands' hundred.
#include "display/numeric.h"

namespace z::files {

inline constexpr i16 kSaveParametersName = 501;
inline constexpr i16 kSaveParametersOpen = 502;
// Lines 1..30 of a save: 503..532.
constexpr i16 saveParametersLine(int line) { return static_cast<i16>(502 + line); }
inline constexpr i16 kSaveParametersClose = 533;

inline constexpr i16 kRestoreParametersName = 541;
inline constexpr i16 kRestoreParametersOpen = 542;
// Lines 1..30 of a restore: 543..572.
constexpr i16 restoreParametersLine(int line) { return static_cast<i16>(542 + line); }

inline constexpr i16 kSavePictureName = 581;
inline constexpr i16 kSaveVideoImage = 582;

}  // namespace z::files
