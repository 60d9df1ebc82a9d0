// Any bytes as a key script for the line entry, started anywhere on the text screen: no
// crash, every screen position it uses is valid, and the line never exceeds its limit.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "display/display.h"
#include "display/line_entry.h"
#include "display/program_end.h"
#include "support/test_host.h"

namespace {

// Any error means the entry used a position or a tone the display rejects.
class AbortingErrorSink final : public z::ErrorSink {
 public:
  void raise(std::int16_t, std::int16_t) override { std::abort(); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  z::test::TestHost host;
  AbortingErrorSink errors;
  z::Display display(host, errors);
  // The first bytes place the start and choose the prompt's length; the rest are keys,
  // a 0 byte making the next one the scan code of an extended key.
  const int row = data[0] % z::kTextRows + 1;
  const int column = data[1] % z::kTextColumns + 1;
  const std::string prompt(data[2] % 100, 'p');
  for (std::size_t i = 3; i < size; ++i) {
    if (data[i] == 0 && i + 1 < size) {
      host.keys.push_back(z::extendedKey(static_cast<char>(data[++i])));
    } else {
      host.keys.emplace_back(1, static_cast<char>(data[i]));
    }
  }
  display.screen.setCursor(row, column);
  try {
    for (;;) {
      const std::string line = z::readLine(display, prompt);
      if (line.size() > z::kLongestLine) std::abort();
      if (display.screen.cursorColumn() != 1) std::abort();
    }
  } catch (const z::ProgramEnd&) {
    // The script ran out, or Ctrl-C ended the program.
  }
  return 0;
}
