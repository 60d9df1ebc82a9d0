/*
 * Puts the title on the text screen, then the fields that the parameter table assigns to the
 * global screen.
 */
#include "screens/global_screen.h"

#include <array>

namespace z {

namespace {

constexpr std::array kGlobalTexts{ScreenText{2, 31, kTitleColor, "Global Z Parameters", true}};

}  // namespace

void drawGlobalScreen(Screen& screen, ParameterSet& params) {
  drawTexts(screen, kGlobalTexts);
  drawFields(screen, screenFields(params, kGlobalScreen, 1));
}

}  // namespace z
