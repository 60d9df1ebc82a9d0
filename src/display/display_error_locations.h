#pragma once
// Where the display services report their errors: one fixed number per failing operation,
// within the display services' hundred.
#include <cstdint>

namespace z {

inline constexpr std::int16_t kLocationSetScreenMode = 101;
inline constexpr std::int16_t kLocationSetCursor = 102;
inline constexpr std::int16_t kLocationSetCursorShape = 103;
inline constexpr std::int16_t kLocationSetTextColor = 104;
inline constexpr std::int16_t kLocationSetGraphicsColor = 105;
inline constexpr std::int16_t kLocationSetModeControl = 106;
inline constexpr std::int16_t kLocationSetPixel = 107;
inline constexpr std::int16_t kLocationDrawLine = 108;
inline constexpr std::int16_t kLocationDrawBox = 109;
inline constexpr std::int16_t kLocationDrawCircle = 110;
inline constexpr std::int16_t kLocationPlayTone = 111;
inline constexpr std::int16_t kLocationPlayTune = 112;

}  // namespace z
