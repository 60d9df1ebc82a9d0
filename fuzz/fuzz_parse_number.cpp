// Any bytes as a typed or stored number: no read outside the text, no undefined arithmetic,
// and every value is a finite real within the real type's range.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "display/parse_number.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<float> value = z::parseNumber(text);
  if (!value) return 0;
  if (!std::isfinite(*value) || std::fabs(*value) > 1.7014118e38f) std::abort();
  if (*value == 0.0f && std::signbit(*value)) std::abort();
  // A based number is a 16-bit integer.
  const std::size_t first = text.find_first_not_of(" \t\n");
  if (first != std::string_view::npos && text[first] == '&') {
    if (*value != std::floor(*value) || *value < -32768.0f || *value > 32767.0f) std::abort();
  }
  return 0;
}
