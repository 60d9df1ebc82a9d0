#include "shell/palette.h"

#include "model/program.h"

namespace z {

namespace {
constexpr int kModeControlThirdPalette = 0x0E;  // 320 x 200 graphics, colour burst off
constexpr int kModeControlStandard = 0x0A;      // 320 x 200 graphics, colour burst on
}  // namespace

void applyPalette(Program& program) {
  const ParameterSet& p = program.params;
  RunState& run = program.run;
  Screen& screen = program.display.screen;
  if (run.palette == 2 && p.numberOfPalettes == 3) {
    // The register goes first when the third palette comes on ...
    screen.setModeControl(kModeControlThirdPalette);
    screen.setColor(run.backgroundColor, 0);
    run.thirdPaletteActive = 1;
  } else {
    // ... and after the colour call when it goes off.
    screen.setColor(run.backgroundColor, run.palette);
    if (run.thirdPaletteActive == 1) screen.setModeControl(kModeControlStandard);
    run.thirdPaletteActive = 0;
  }
}

void returnToGraphicsMode(Program& program) {
  Screen& screen = program.display.screen;
  screen.setScreenMode(kGraphicsMode);
  applyPalette(program);
  screen.clearScreen();
}

}  // namespace z
