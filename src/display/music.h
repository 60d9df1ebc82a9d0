#pragma once
// The music strings the tune player understands, read into the sounds they make.
#include <optional>
#include <string_view>
#include <vector>

namespace z {

// One sound of a tune: a tone, or silence when the frequency is 0, lasting a number of
// 32nds of a clock tick.
struct TuneSound {
  int frequency;
  int durationIn32ndTicks;
  bool operator==(const TuneSound&) const = default;
};

// Commands, case-insensitive, blanks ignored: "MF" (foreground) and "MN" (normal
// articulation), the settings tunes always have; "O<n>" octave 0..6; a note letter A..G with
// an optional length 1..64 (default 4, a quarter note). Every note is a tone followed by the
// silence of normal articulation at 120 quarter notes a minute. Empty for any other text.
std::optional<std::vector<TuneSound>> parseMusic(std::string_view music);

}  // namespace z
