/*
 * Lays out the title at fixed positions in text mode, then polls the keyboard until a key arrives.
 * The key is only compared with a lower-case h and is otherwise dropped.
 */
#include <string>
#include <string_view>

#include "display/numeric.h"
#include "display/version.h"
#include "model/program.h"
#include "screens/screens.h"

namespace z {

namespace {

void printAt(Screen& screen, int row, int column, int color, std::string_view text, bool lineEnd) {
  screen.setCursor(row, column);
  screen.setColor(color);
  screen.printText(text, lineEnd);
}

}  // namespace

bool showTitleScreen(Program& program) {
  Screen& screen = program.display.screen;
  screen.setScreenMode(kTextMode);
  screen.clearScreen();
  printAt(screen, 6, 38, 15, "- Z -", true);
  printAt(screen, 11, 24, 13, "Two dots, five rules, endless patterns", true);
  printAt(screen, 18, 34, 3, std::string("Version ") + kVersion, true);
  printAt(screen, 20, 34, 5, "(h is Help)", true);
  printAt(screen, 22, 1, 3, "By the Z developers", true);
  printAt(screen, 22, 68, 3, "Free software", true);
  printAt(screen, 24, 27, 15, "Strike any key to continue.", false);

  // The time the user takes to strike a key feeds the seed: one more at every poll.
  std::string key;
  do {
    key = program.display.keyboard.readKeyWaiting();
    // The loop body runs before the test, so even a key already waiting raises the seed once. The
    // wrapping sum lets a long wait pass the top of the range.
    program.run.seed = wrappingAdd(program.run.seed, 1);
  } while (key.empty());
  return key == "h";
}

}  // namespace z
