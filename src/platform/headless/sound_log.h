#pragma once
// Every sound request of a headless run, one line each: "tone FREQ TICKS" or "tune MUSIC".
#include <string>
#include <string_view>

#include "display/sound.h"

namespace z::headless {

class SoundLog final : public SoundListener {
 public:
  void onTone(int frequency, float ticks) override;
  void onTune(std::string_view music) override;
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace z::headless
