#pragma once
// Where the pattern engine reports its errors: one fixed number per failing operation,
// within the engine's hundred.
#include "display/numeric.h"

namespace z {

inline constexpr i16 kLocationDotTypeSelector = 301;
inline constexpr i16 kLocationLateralitySelector = 302;

inline constexpr i16 kLocationGliderDivisionX = 311;
inline constexpr i16 kLocationGliderDivisionY = 312;
inline constexpr i16 kLocationGliderScaleX = 313;
inline constexpr i16 kLocationGliderScaleY = 314;
inline constexpr i16 kLocationGliderOverflowX = 315;
inline constexpr i16 kLocationGliderOverflowY = 316;

inline constexpr i16 kLocationHypoDivisionX = 321;
inline constexpr i16 kLocationHypoDivisionY = 322;
inline constexpr i16 kLocationHypoScaleX = 323;
inline constexpr i16 kLocationHypoScaleY = 324;
inline constexpr i16 kLocationHypoOverflowX = 325;
inline constexpr i16 kLocationHypoOverflowY = 326;
inline constexpr i16 kLocationHypoTime = 327;

}  // namespace z
