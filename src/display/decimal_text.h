#pragma once
// Exact conversions between doubles and decimal text, independent of the locale. Where the
// standard library lacks floating-point <charconv> (the WebAssembly build's), the C library
// does the same job: its printf and strtod round exactly as well, and the program never
// changes the "C" locale.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <version>

namespace z {

// `value` in exponent form with `precision` digits after the point ("d.ddde+xx"); returns
// the end of the text written into `out`.
inline char* writeScientific(std::span<char> out, double value, int precision) {
#if defined(__cpp_lib_to_chars)
  return std::to_chars(out.data(), out.data() + out.size(), value, std::chars_format::scientific,
                       precision)
      .ptr;
#else
  const int written = std::snprintf(out.data(), out.size(), "%.*e", precision, value);
  return out.data() +
         (written < 0 ? 0
                      : std::min<std::size_t>(static_cast<std::size_t>(written), out.size() - 1));
#endif
}

// A decimal number written as digits, an "e" and a signed exponent.
inline double readDecimalText(const std::string& text) {
  double value = 0.0;
#if defined(__cpp_lib_to_chars)
  std::from_chars(text.data(), text.data() + text.size(), value);
#else
  value = std::strtod(text.c_str(), nullptr);
#endif
  return value;
}

}  // namespace z
