/*
 * Carries out the command keys struck while patterns run. dispatchCommand runs one key's command
 * and, while the display is frozen, goes on taking keys itself, so the main loop makes no step
 * until the freeze is lifted. Commands act by changing the shared Program; those that wipe the
 * picture for a changed or restarted pattern also empty the ring and mark the pattern as beginning
 * with the next step.
 */
#include "shell/commands.h"

#include "display/program_end.h"
#include "files/files.h"
#include "model/program.h"
#include "model/state_operations.h"
#include "screens/screens.h"
#include "shell/palette.h"

namespace z {

namespace {

i16 toggled(i16 flag) { return wrap16(1 - flag); }

// 440 Hz ("Boop") while AutoRun is on, 880 Hz ("Beep") while it is off, for 2 clock ticks.
// A command clears the screen and the ring within a step: the pattern on screen begins anew
// with the next step.
void beginWithNextStep(Program& program) { markPatternBegan(program, program.stepsRun + 1); }

void soundAutoRunState(Program& program) {
  program.display.sound.playTone(880 - 440 * program.run.autoRun, 2.0f);
}

void runCommand(Program& program, const std::string& key) {
  ParameterSet& p = program.params;
  RunState& run = program.run;
  if (key.size() != 1) return;  // extended keys are no commands
  switch (key[0]) {
    case 'e':
      // The exception leaves dispatchCommand's loop too, so this key ends the program even while
      // frozen.
      throw ProgramEnd{ProgramEnd::Reason::ExitCommand};
    case 'k':
      run.keepGenerations = toggled(run.keepGenerations);
      break;
    case 'a':
      run.autoRun = toggled(run.autoRun);
      soundAutoRunState(program);
      break;
    case 'c':
      program.display.screen.clearScreen();
      p.patternAge = 0;
      clearGenerations(program);
      beginWithNextStep(program);
      break;
    case 'q':
      soundAutoRunState(program);
      break;
    case 'm':
      run.singleColorMode = toggled(run.singleColorMode);
      break;
    case 'b':
      // Runs through 0 to 15: after 15 comes 16 % 16 = 0.
      run.backgroundColor = static_cast<i16>(wrappingAdd(run.backgroundColor, 1) % 16);
      applyPalette(program);
      break;
    case 'p':
      // No palettes to cycle through: the palette stays as it is.
      if (p.numberOfPalettes != 0) {
        run.palette = static_cast<i16>(wrappingAdd(run.palette, 1) % p.numberOfPalettes);
      }
      applyPalette(program);
      break;
    case 't':
      runParameterEditor(program);
      // Coming back clears the screen, so the ring is emptied as well; its generations are no
      // longer there to erase.
      returnToGraphicsMode(program);
      clearGenerations(program);
      beginWithNextStep(program);
      break;
    case 'r':
      restoreParameters(program);
      settleRestoredParameters(program);
      beginWithNextStep(program);
      break;
    case 'S':
      savePicture(program);
      break;
    case 's':
      saveParameters(program);
      break;
    case 'h':
      showHelpScreen(program);
      returnToGraphicsMode(program);
      break;
    case 'l':
      swapLastPattern(program);
      fitDrawingArea(program);
      program.display.screen.clearScreen();
      clearGenerations(program);
      beginWithNextStep(program);
      break;
    case 'f':
      run.frozen = toggled(run.frozen);
      break;
    case ' ':
      // Just a request: generationStep reads it once dispatchCommand returns, so while frozen it
      // waits for "f".
      run.newPatternRequested = 1;
      break;
    default:
      break;
  }
}

}  // namespace

void settleRestoredParameters(Program& program) {
  clearGenerations(program);
  fitDrawingArea(program);
  program.display.screen.clearScreen();
}

void dispatchCommand(Program& program, const std::string& key) {
  std::string current = key;
  for (;;) {
    program.run.errorCueSounded = 0;
    runCommand(program, current);
    // Tested after the command, so the "f" that freezes stays here and the "f" that unfreezes
    // returns at once.
    if (program.run.frozen == 0) return;
    current = program.display.keyboard.waitForKey();
  }
}

}  // namespace z
