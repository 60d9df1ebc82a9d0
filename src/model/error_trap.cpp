#include "model/error_trap.h"

#include "display/sound.h"
#include "model/parameter_set.h"
#include "model/run_state.h"

namespace z {

void ErrorTrap::raise(std::int16_t code, std::int16_t location) {
  params_.lastErrorCode = code;
  params_.lastErrorLocation = location;
  if (run_.errorCueSounded == 0 && sound_ != nullptr) {
    // Set first: the cue itself is a fixed, valid tune and raises nothing.
    run_.errorCueSounded = 1;
    sound_->playTune(kErrorTune);
  }
  run_.errorCueSounded = 1;
}

}  // namespace z
