#pragma once
// Every setting that shapes a pattern or its presentation, with the two dots' parameters,
// the drawing area and the previous pattern. The run's switches live in RunState.
#include <array>

#include "display/numeric.h"

namespace z {

inline constexpr i16 screenMinX = 1;
inline constexpr i16 screenMaxX = 318;
inline constexpr i16 screenMinY = 1;
inline constexpr i16 screenMaxY = 198;
inline constexpr i16 prmHeaderA = 1;
inline constexpr i16 prmHeaderB = 8;
inline constexpr char kDriveLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

template <typename T>
struct Pair {
  T x{};
  T y{};
  bool operator==(const Pair&) const = default;
};

struct DotParams {
  i16 dotType = 0;
  i16 laterality = 0;
  i16 turnStrategy = 0;
  float rho = 0.0f;
  i16 walkLength = 0;
  i16 headingX = 0;
  i16 headingY = 0;
  Pair<float> gliderK;
  Pair<i16> gliderB;
  Pair<i16> gliderM1;
  Pair<i16> gliderM2;
  Pair<i16> gliderM3;
  Pair<i16> gliderM4;
  Pair<float> gliderA1;
  Pair<float> gliderA2;
  float wheelRatio = 0.0f;
  float centerOffset = 0.0f;
  bool operator==(const DotParams&) const = default;
};

// The fields drawn afresh for every new pattern; they travel with lastPattern.
struct PatternFields {
  i16 generationsOnScreen = 0;
  i16 drawingMode = 0;
  i16 transferType = 0;
  i16 colorStrategy = 0;
  i16 baseColor = 0;
  i16 symmetries = 0;
  i16 symmetryCoupling = 0;
  float dT = 0.0f;
  std::array<DotParams, 2> dots{};  // dot 1, dot 2
  bool operator==(const PatternFields&) const = default;
};

struct ParameterSet : PatternFields {
  DotParams& dot(int d) { return dots[static_cast<std::size_t>(d - 1)]; }
  const DotParams& dot(int d) const { return dots[static_cast<std::size_t>(d - 1)]; }

  // Other global settings.
  i16 eightfoldPathBug = 0;
  i16 startupBug = 0;
  i16 erasingBug = 0;
  i16 boredomThreshold = 0;
  float boredomRho = 0.0f;
  float backgroundFluidity = 0.0f;
  float paletteFluidity = 0.0f;
  i16 patternAge = 0;
  i16 numberOfPalettes = 0;
  i16 restoreDisk = 0;
  i16 restoreFile = 0;
  i16 picDisk = 0;
  i16 picFile = 0;
  i16 prmDisk = 0;
  i16 prmFile = 0;
  i16 lastErrorCode = 0;
  i16 lastErrorLocation = 0;

  // Drawing area (area coordinates; the plotter adds the offsets).
  i16 areaMinX = screenMinX;
  i16 areaMinY = screenMinY;
  i16 areaMaxX = screenMaxX;
  i16 areaMaxY = screenMaxY;
  i16 areaOffsetX = 0;
  i16 areaOffsetY = 0;

  PatternFields lastPattern{};
};

}  // namespace z
