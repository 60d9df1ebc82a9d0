#include "platform/headless/sound_log.h"

#include "display/screen.h"

namespace z::headless {

void SoundLog::onTone(int frequency, float ticks) {
  // The duration as the program prints a number, without the blank of a positive sign.
  std::string duration = formatNumber(ticks);
  if (duration.starts_with(' ')) duration.erase(0, 1);
  text_ += "tone " + std::to_string(frequency) + " " + duration + "\n";
}

void SoundLog::onTune(std::string_view music) {
  text_ += "tune ";
  text_ += music;
  text_ += "\n";
}

}  // namespace z::headless
