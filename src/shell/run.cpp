/*
 * Runs start-up and the main loop, turning a thrown ProgramEnd into the returned reason.
 */
#include "shell/run.h"

#include "shell/main_loop.h"

namespace z {

ProgramEnd::Reason runUntilEnd(Program& program, const StartupOptions& options) {
  try {
    startUp(program, options);
    runMainLoop(program, options.playlist);
  } catch (const ProgramEnd& end) {
    return end.reason;
  }
}

}  // namespace z
