// Placeholder definitions until the display services land; delete when they do.
#include "display/clock.h"
#include "display/screen.h"
#include "display/sound.h"

namespace z {
// Value-initialised, so all 16 entries are zero.
const std::array<std::uint32_t, 16> kColorRgb{};
// The screen calls ignore their arguments and keep no state, so the order in which they are made
// does not matter.
void Screen::setScreenMode(int) {}
void Screen::clearScreen() {}
void Screen::setCursor(int, int) {}
void Screen::setCursorShape(int, int, int) {}
void Screen::setColor(int) {}
void Screen::setColor(int, int) {}
void Screen::setModeControl(int) {}
void Screen::printText(std::string_view, bool) {}
void Screen::printNumber(i16, bool) {}
void Screen::printNumber(float, bool) {}
void Screen::setPixel(int, int, int) {}
void Screen::drawLine(int, int, int, int, int) {}
void Screen::drawBox(int, int, int, int, int) {}
void Screen::drawCircle(int, int, int, int) {}
// Reads 0 at every position, even just after setPixel was given another colour there.
int Screen::pixel(int, int) const { return 0; }
std::array<int, 4> Screen::pixelColors() const { return {}; }
std::string formatNumber(i16) { return {}; }
std::string formatNumber(float) { return {}; }
// Unlike the definitions in sound.cpp, these two check no range, raise no error and do not call
// the listener; a program can link only one of the two sets.
void Sound::playTone(int, float) {}
void Sound::playTune(std::string_view) {}
std::string Clock::clockTimeString() { return {}; }
std::string formatClockTime(const TimeOfDay&) { return {}; }
}  // namespace z
