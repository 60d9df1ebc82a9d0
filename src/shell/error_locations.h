#pragma once
// Where the main loop reports its errors: one fixed number per failing operation, within
// the main loop's hundred.
#include "display/numeric.h"

namespace z {

inline constexpr i16 kLocationTransferBranch = 201;  // the branch on the transfer type
inline constexpr i16 kLocationPatternTime = 202;     // the pattern's time moving on by dT

}  // namespace z
