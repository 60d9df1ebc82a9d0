// Any bytes as the inside of a pattern code (the check made to fit, so that the reading goes
// past it): the code is refused with PatternCodeError or read, never a read outside it or
// undefined arithmetic; and a code read and written again reads back to itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "shell/code_bits.h"
#include "shell/pattern_code.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> bytes(data, data + size);
  const std::uint16_t check = z::crc16(bytes);
  bytes.push_back(static_cast<std::uint8_t>(check >> 8));
  bytes.push_back(static_cast<std::uint8_t>(check & 0xFFu));
  const std::string text = "z1" + z::toUrlSafeBase64(bytes);
  try {
    const std::string written = z::encodePatternCode(z::decodePatternCode(text));
    if (z::encodePatternCode(z::decodePatternCode(written)) != written) std::abort();
  } catch (const z::PatternCodeError&) {
  }
  return 0;
}
