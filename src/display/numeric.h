#pragma once
// The program's arithmetic: signed 16-bit integers that wrap where the program says so,
// single-precision reals evaluated in the written order, and the real-to-integer rounding
// that raises an overflow instead of wrapping.
#include <cmath>
#include <cstdint>
#include <optional>

namespace z {

using i16 = std::int16_t;

// 16-bit two's-complement wrap of a wider result (32767 + 1 gives -32768).
constexpr i16 wrap16(std::int32_t v) {
  return static_cast<i16>(static_cast<std::uint16_t>(static_cast<std::uint32_t>(v) & 0xFFFFu));
}
constexpr i16 wrappingAdd(i16 a, i16 b) { return wrap16(std::int32_t{a} + std::int32_t{b}); }
constexpr i16 wrappingMul(i16 a, i16 b) { return wrap16(std::int32_t{a} * std::int32_t{b}); }

// Rounds half away from zero (2.5 -> 3, -2.5 -> -3). Empty when the result lies outside
// -32768..32767 or the value is not a number: the caller raises the overflow error.
inline std::optional<i16> roundToInt16(double v) {
  if (!(v >= -32768.5 && v < 32767.5)) return std::nullopt;
  const double r = v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5);
  if (r < -32768.0 || r > 32767.0) return std::nullopt;
  return static_cast<i16>(r);
}

// floor of a real as an integer; empty outside the 16-bit range (overflow).
inline std::optional<i16> floorToInt16(float v) {
  const float f = std::floor(v);
  if (!(f >= -32768.0f && f <= 32767.0f)) return std::nullopt;
  return static_cast<i16>(f);
}

// Sine and cosine of a single-precision argument: the double result rounded to single.
inline float sinSingle(float x) { return static_cast<float>(std::sin(static_cast<double>(x))); }
inline float cosSingle(float x) { return static_cast<float>(std::cos(static_cast<double>(x))); }

struct SineCosine {
  float sin;
  float cos;
};

// sinSingle and cosSingle of one argument in one library call, which gives bit for bit what
// the two separate calls give (checked once over every float; the trig test keeps a sample).
inline SineCosine sinCosSingle(float x) {
  double s = 0.0;
  double c = 0.0;
  ::sincos(static_cast<double>(x), &s, &c);
  return {static_cast<float>(s), static_cast<float>(c)};
}
inline float sqrtSingle(float x) { return std::sqrt(x); }

// The single-precision operations of one formula, each result passed through in turn. A
// result that overflowed or is not a number marks the formula as failed: the caller raises
// error 6 and stores nothing, so no real value of the program ever becomes infinite or NaN.
class RealFormula {
 public:
  float operator()(float result) {
    overflowed_ = overflowed_ || !std::isfinite(result);
    return result;
  }
  bool overflowed() const { return overflowed_; }

 private:
  bool overflowed_ = false;
};

// The program's pi: the single-precision value 3.1415925.
inline constexpr float kPi = 3.1415925f;

}  // namespace z
