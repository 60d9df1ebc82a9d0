#include "shell/startup.h"

#include "display/program_end.h"
#include "files/files.h"
#include "model/program.h"
#include "screens/screens.h"
#include "shell/commands.h"
#include "shell/main_loop.h"
#include "shell/palette.h"

namespace z {

namespace {

void setFirstStartValues(Program& program) {
  ParameterSet& p = program.params;
  p.autoRun = 0;
  p.keepGenerations = 0;
  p.singleColorMode = 0;
  p.frozen = 0;
  p.newPatternRequested = 0;
  p.errorCueSounded = 0;
  p.backgroundColor = 1;
  p.palette = 0;
  p.numberOfPalettes = 2;
  p.eightfoldPathBug = 0;
  p.startupBug = 0;
  p.erasingBug = 0;
  p.backgroundFluidity = 0.0f;
  p.paletteFluidity = 0.0f;
  program.editor.editorScreen = 0;
}

void setSecondStartValues(Program& program) {
  ParameterSet& p = program.params;
  p.boredomThreshold = 5;
  p.boredomRho = 0.05f;
  p.restoreDisk = 0;
  p.restoreFile = 0;
  p.picDisk = 0;
  p.picFile = 0;
  p.prmDisk = 0;
  p.prmFile = 0;
}

// The tick count's high byte times 100 plus its low byte: 0..25755.
i16 seedFromClock(Program& program) {
  const std::uint16_t ticks = program.display.clock.clockTicks();
  return static_cast<i16>((ticks >> 8) * 100 + (ticks & 0xFFu));
}

// Without a colour display the user may leave (ENTER) or go on regardless (space).
void offerToContinueWithoutDisplay(Program& program) {
  Screen& screen = program.display.screen;
  screen.clearScreen();
  screen.setCursor(8, 1);
  screen.setColor(7);
  screen.printText("Z requires a color/graphics display, but it", true);
  screen.printText("appears to me that you don't have one.", true);
  screen.printText("", true);
  screen.printText("", true);
  screen.printText("  Hit ", false);
  screen.setColor(15);
  screen.printText("ENTER", false);
  screen.setColor(7);
  screen.printText(" to exit to DOS, or the space bar to continue anyway...", true);
  for (;;) {
    const std::string key = program.display.keyboard.waitForKey();
    if (key == "\r") {
      for (int i = 0; i < 3; ++i) screen.printText("", true);
      throw ProgramEnd{ProgramEnd::Reason::NoDisplayExit};
    }
    if (key == " ") return;
  }
}

}  // namespace

void startUp(Program& program, const StartupOptions& options) {
  // The error trap is in place from the program's construction on.
  setFirstStartValues(program);
  if (options.autoRun) program.params.autoRun = 1;
  const bool interactive = !options.seed.has_value();
  program.params.seed = interactive ? seedFromClock(program) : *options.seed;
  program.editor.cursorRow = 1;
  program.editor.cursorColumn = 0;
  if (interactive && !program.display.host.probeColorDisplay()) {
    offerToContinueWithoutDisplay(program);
  }
  Screen& screen = program.display.screen;
  screen.setScreenMode(kTextMode);
  screen.setCursorShape(1, 6, 7);
  if (interactive) {
    if (showTitleScreen(program)) {
      showHelpScreen(program);
      returnToGraphicsMode(program);
    }
    screen.clearScreen();
  }
  screen.setScreenMode(kGraphicsMode);
  applyPalette(program);
  setSecondStartValues(program);
  program.display.random.seedRandom(program.params.seed);
  startNewPattern(program);
  if (options.parameterFile) {
    restoreParametersFrom(program, *options.parameterFile);
    settleRestoredParameters(program);
  }
}

}  // namespace z
