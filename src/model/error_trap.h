#pragma once
// The one trap for every run-time error: records code and location, sounds the error cue
// at most once per command key, and lets the work go on.
#include "display/error_sink.h"

namespace z {

struct ParameterSet;
struct RunState;
class Sound;

inline constexpr char kErrorTune[] = "mfo3f8f8c8";

class ErrorTrap final : public ErrorSink {
 public:
  ErrorTrap(ParameterSet& params, RunState& run) : params_(params), run_(run) {}
  void attachSound(Sound& sound) { sound_ = &sound; }
  void raise(std::int16_t code, std::int16_t location) override;

 private:
  ParameterSet& params_;
  RunState& run_;
  Sound* sound_ = nullptr;
};

}  // namespace z
