/*
 * Fills the text screen with a fixed list of command keys and blocks until one is struck. Three of
 * the lines also show a flag, read from the run state as the screen is drawn.
 */
#include "model/program.h"
#include "screens/screens.h"

namespace z {

namespace {

void printLine(Screen& screen, int color, const char* text) {
  screen.setColor(color);
  screen.printText(text, true);
}

// A line with a mode flag's state in light cyan: "OFF" for 0, "ON" otherwise.
void printStateLine(Screen& screen, const char* text, i16 flag) {
  // The text goes out in pieces without a line end so that the colour can change between them. The
  // caller's text must leave a bracket open, since the last piece closes it.
  screen.setColor(15);
  screen.printText(text, false);
  screen.setColor(11);
  screen.printText(flag == 0 ? "OFF" : "ON", false);
  screen.setColor(15);
  screen.printText(")", true);
}

}  // namespace

void showHelpScreen(Program& program) {
  Screen& screen = program.display.screen;
  const RunState& run = program.run;
  screen.setScreenMode(kTextMode);
  screen.clearScreen();
  screen.printText("", true);
  screen.printText("", true);
  printLine(screen, 11, "Z Functions:");
  screen.printText("", true);
  screen.printText("", true);
  printStateLine(screen, "  a - Toggle AutoRun Mode (currently ", run.autoRun);
  printLine(screen, 15, "  b - Change background color");
  printLine(screen, 15, "  c - Clear the screen, keep this pattern");
  printLine(screen, 15, "  e - Exit program");
  printLine(screen, 15, "  f - Freeze/Unfreeze display");
  printLine(screen, 15, "  h - Help screen");
  printLine(screen, 15, "  l - Last pattern back");
  printStateLine(screen, "  k - Keep all generations (currently ", run.keepGenerations);
  printStateLine(screen, "  m - Toggle single-color mode (currently ", run.singleColorMode);
  printLine(screen, 15, "  p - Toggle palette choice");
  printLine(screen, 15, "  r - Restore a set of parameters");
  printLine(screen, 15, "  s - Save a set of parameters");
  printLine(screen, 15, "  S - Save (bsave format) current image");
  printLine(screen, 15, "  q - Query AutoRun mode.  Beep means OFF, Boop Means ON.");
  printLine(screen, 15, "  t - Tailor pattern parameters");
  screen.printText("", true);
  printLine(screen, 15, "  Space Bar abandons current pattern");
  // The prompt is placed by row, not by the flow of lines, so lines added above do not push it
  // down.
  screen.setCursor(24, 24);
  screen.setColor(14);
  screen.printText("Strike any key to continue", false);

  // The key's value is dropped, so striking a command key here ends the help without running that
  // command.
  program.display.keyboard.waitForKey();
}

}  // namespace z
