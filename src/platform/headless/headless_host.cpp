/*
 * Keeps clock and keyboard on the same step, and ends the run by exception.
 */
#include "platform/headless/headless_host.h"

#include "display/program_end.h"

namespace z::headless {

void HeadlessHost::beginGenerationStep(std::int64_t step) {
  step_ = step;
  keyboard_.beginStep(step);
}

void HeadlessHost::generationStepsCompleted(std::int64_t completed) {
  // The observer goes first so it also sees the final count.
  if (stepObserver_) stepObserver_(completed);
  if (completed == steps_) throw ProgramEnd{ProgramEnd::Reason::RunComplete};
}

}  // namespace z::headless
