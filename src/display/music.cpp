// Reading music strings: octave, notes and their lengths at the fixed tempo.
#include "display/music.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace z {

namespace {

constexpr int kTopOctave = 6;
constexpr int kDefaultOctave = 4;
constexpr int kDefaultLength = 4;
constexpr int kMaxLength = 64;
constexpr int kTempo = 120;  // quarter notes a minute
// A whole note at tempo 1 in 32nds of a clock tick, four quarter notes of a minute.
constexpr int kWholeNoteAtTempoOne = 139776;

// Frequencies of C, D, E, F, G, A, B in the top octave: equal temperament, rounded.
constexpr std::array<int, 7> kTopOctaveFrequency{4186, 4699, 5274, 5588, 6272, 7040, 7902};
constexpr std::string_view kNoteLetters = "CDEFGAB";

class MusicReader {
 public:
  explicit MusicReader(std::string_view text) : text_(text) {}

  bool atEnd() {
    skipBlanks();
    return position_ >= text_.size();
  }
  char next() {
    skipBlanks();
    return position_ < text_.size()
               ? static_cast<char>(std::toupper(static_cast<unsigned char>(text_[position_++])))
               : '\0';
  }
  bool nextIsDigit() {
    skipBlanks();
    return position_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[position_]));
  }
  // A decimal number; values past the largest any command accepts stop growing there.
  int number() {
    int value = 0;
    while (nextIsDigit()) value = std::min(value * 10 + (text_[position_++] - '0'), 1000);
    return value;
  }

 private:
  void skipBlanks() {
    while (position_ < text_.size() && text_[position_] == ' ') ++position_;
  }
  std::string_view text_;
  std::size_t position_ = 0;
};

int noteFrequency(std::size_t letter, int octave) {
  const int shift = kTopOctave - octave;
  const int top = kTopOctaveFrequency[letter];
  return shift == 0 ? top : (top + (1 << (shift - 1))) >> shift;
}

void addNote(std::vector<TuneSound>& sounds, int frequency, int length) {
  const int total = kWholeNoteAtTempoOne / (kTempo * length);
  sounds.push_back({frequency, total * 7 / 8});
  sounds.push_back({0, total / 8});
}

}  // namespace

std::optional<std::vector<TuneSound>> parseMusic(std::string_view music) {
  std::vector<TuneSound> sounds;
  MusicReader reader(music);
  int octave = kDefaultOctave;
  while (!reader.atEnd()) {
    const char command = reader.next();
    if (command == 'M') {
      const char setting = reader.next();
      if (setting != 'F' && setting != 'N') return std::nullopt;
    } else if (command == 'O') {
      if (!reader.nextIsDigit()) return std::nullopt;
      octave = reader.number();
      if (octave > kTopOctave) return std::nullopt;
    } else if (const auto letter = kNoteLetters.find(command); letter != std::string_view::npos) {
      int length = kDefaultLength;
      if (reader.nextIsDigit()) length = reader.number();
      if (length < 1 || length > kMaxLength) return std::nullopt;
      addNote(sounds, noteFrequency(letter, octave), length);
    } else {
      return std::nullopt;
    }
  }
  return sounds;
}

}  // namespace z
