// Paints a picture file on the terminal it runs in, as z --terminal draws the graphics
// screen: the terminal tests show z-render's picture with it beside z's own pane.
// Usage: z-terminal-paint PICTURE.PIC BACKGROUND PALETTE (palette 2: the third palette)
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "files/picture_file.h"
#include "platform/headless/screen_image.h"
#include "platform/terminal/terminal_abilities.h"
#include "platform/terminal/terminal_screen.h"
#include "platform/terminal/terminal_session.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: z-terminal-paint PICTURE.PIC BACKGROUND PALETTE\n";
    return 2;
  }
  const z::files::PictureFileRead picture = z::files::readPictureFile(argv[1]);
  if (!picture.image) {
    std::cerr << "z-terminal-paint: " << picture.error << "\n";
    return 1;
  }
  z::present::ScreenSnapshot snapshot;
  snapshot.mode = z::kGraphicsMode;
  snapshot.videoBuffer = *picture.image;
  snapshot.pixelColors = z::headless::pixelColorsFor(std::stoi(argv[2]), std::stoi(argv[3]));
  z::terminal::TerminalSequences sequences;
  z::terminal::TerminalScreen screen(z::terminal::chooseAbilities(
      z::cli::TerminalPicture::Symbols, sequences, std::getenv("COLORTERM")));
  z::terminal::TerminalSession session;
  session.write(screen.update(snapshot, session.size()));
  // Stays until its input ends, so the picture can be read from the terminal.
  while (session.read(std::chrono::milliseconds{1000})) {
  }
  return 0;
}
