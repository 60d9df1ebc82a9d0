#pragma once
// The pattern engine's error locations: one fixed number per operation that can fail.
#include <cstdint>

namespace z {

inline constexpr std::int16_t kLocationDotTypeSelector = 301;
inline constexpr std::int16_t kLocationLateralitySelector = 302;

inline constexpr std::int16_t kLocationGliderDivisionX = 311;
inline constexpr std::int16_t kLocationGliderDivisionY = 312;
inline constexpr std::int16_t kLocationGliderScaleX = 313;
inline constexpr std::int16_t kLocationGliderScaleY = 314;
inline constexpr std::int16_t kLocationGliderOverflowX = 315;
inline constexpr std::int16_t kLocationGliderOverflowY = 316;

inline constexpr std::int16_t kLocationHypoDivisionX = 321;
inline constexpr std::int16_t kLocationHypoDivisionY = 322;
inline constexpr std::int16_t kLocationHypoScaleX = 323;
inline constexpr std::int16_t kLocationHypoScaleY = 324;
inline constexpr std::int16_t kLocationHypoOverflowX = 325;
inline constexpr std::int16_t kLocationHypoOverflowY = 326;
inline constexpr std::int16_t kLocationHypoTime = 327;

}  // namespace z
