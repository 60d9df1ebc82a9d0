#include "shell/palette.h"

#include "model/program.h"

namespace z {

namespace {
constexpr int kModeControlThirdPalette = 0x0E;  // 320 x 200 graphics, colour burst off
constexpr int kModeControlStandard = 0x0A;      // 320 x 200 graphics, colour burst on
}  // namespace

void applyPalette(Program& program) {
  ParameterSet& p = program.params;
  Screen& screen = program.display.screen;
  if (p.palette == 2 && p.numberOfPalettes == 3) {
    // The register goes first when the third palette comes on ...
    screen.setModeControl(kModeControlThirdPalette);
    screen.setColor(p.backgroundColor, 0);
    p.thirdPaletteActive = 1;
  } else {
    // ... and after the colour call when it goes off.
    screen.setColor(p.backgroundColor, p.palette);
    if (p.thirdPaletteActive == 1) screen.setModeControl(kModeControlStandard);
    p.thirdPaletteActive = 0;
  }
}

void returnToGraphicsMode(Program& program) {
  Screen& screen = program.display.screen;
  screen.setScreenMode(kGraphicsMode);
  applyPalette(program);
  screen.clearScreen();
}

}  // namespace z
