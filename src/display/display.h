#pragma once
// The display services as one bundle: screen, keyboard, sound, clock and random numbers.
#include "display/clock.h"
#include "display/error_sink.h"
#include "display/host.h"
#include "display/keyboard.h"
#include "display/random.h"
#include "display/screen.h"
#include "display/sound.h"

namespace z {

struct Display {
  Display(Host& h, ErrorSink& errors)
      : host(h), screen(errors), keyboard(h, screen), sound(h, errors), clock(h) {
    h.watchScreen(screen);
  }
  Host& host;
  Screen screen;
  Keyboard keyboard;
  Sound sound;
  Clock clock;
  Random random;
};

}  // namespace z
