/*
 * Takes the program from its first values to a running pattern. The run state is reset before the
 * options are laid over it; a start without a given seed then goes through the display check and
 * title screen. Graphics mode, palette and random seed are set before the first pattern starts. A
 * parameter file, a pattern code and a playlist are applied after that, in this order, so a later
 * one takes over from an earlier one.
 */
#include "shell/startup.h"

#include "display/program_end.h"
#include "files/files.h"
#include "model/parameter_table.h"
#include "model/program.h"
#include "model/state_operations.h"
#include "screens/screens.h"
#include "shell/commands.h"
#include "shell/main_loop.h"
#include "shell/palette.h"
#include "shell/pattern_code.h"
#include "shell/pattern_playlist.h"

namespace z {

namespace {

void setFirstStartValues(Program& program) {
  RunState& run = program.run;
  run.autoRun = 0;
  run.keepGenerations = 0;
  run.singleColorMode = 0;
  run.frozen = 0;
  run.newPatternRequested = 0;
  run.errorCueSounded = 0;
  run.backgroundColor = 1;
  run.palette = 0;
  setStartValues(program.params, StartGroup::First);
  program.editor.editorScreen = 0;
}

// The tick count's high byte times 100 plus its low byte: 0..25755.
i16 seedFromClock(Program& program) {
  const std::uint16_t ticks = program.display.clock.clockTicks();
  // Ticks 0x1234 give 18 * 100 + 52 = 1852. Different counts can share a seed: 0x0064 and 0x0100
  // both give 100.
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
  // Has to follow setFirstStartValues, which clears autoRun.
  if (options.autoRun) program.run.autoRun = 1;
  // Only the presence of a seed is tested, so a given seed of 0 also skips the clock and the
  // screens.
  const bool interactive = !options.seed.has_value();
  program.run.seed = interactive ? seedFromClock(program) : *options.seed;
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
  setStartValues(program.params, StartGroup::Second);
  // Seeding comes before the first pattern is drawn, so that the same seed draws the same pattern.
  program.display.random.seedRandom(program.run.seed);
  startNewPattern(program);
  if (options.parameterFile) {
    restoreParametersFrom(program, *options.parameterFile);
    settleRestoredParameters(program);
    // The restore changed the parameters of a pattern already started, so its beginning is marked
    // again at the present step count.
    markPatternBegan(program, program.stepsRun);
  }
  if (options.pattern) {
    // AutoRun asked for at start-up (the screen saver's) goes on with the code's pattern.
    PatternCode pattern = *options.pattern;
    // This only switches AutoRun on; without the option the code's own value stands.
    if (options.autoRun) pattern.beginning.run.autoRun = 1;
    startFromPatternCode(program, pattern);
  }
  // The playlist is borrowed, and runUntilEnd hands the same one to the main loop, so it must
  // outlive the run.
  if (options.playlist != nullptr) options.playlist->startNext(program);
}

}  // namespace z
