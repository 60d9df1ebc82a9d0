/*
 * Draws the fixed texts, then the labels and values that the parameter table places on the file
 * screen, without clearing first.
 */
#include "screens/file_screen.h"

#include <array>

namespace z {

namespace {

constexpr std::array kFileTexts{
    ScreenText{2, 33, kTitleColor, "File Parameters", true},
    ScreenText{4, 34, kNoteColor, "(Disk A: is 0)", true},
};

}  // namespace

void drawFileScreen(Screen& screen, ParameterSet& params) {
  drawTexts(screen, kFileTexts);
  drawFields(screen, screenFields(params, kFileScreen, 1));
}

}  // namespace z
