#include "screens/global_screen.h"

#include <array>

namespace z {

namespace {

constexpr int kLeftLabelColumn = 3;
constexpr int kRightLabelColumn = 50;

constexpr std::array kGlobalTexts{ScreenText{2, 31, kTitleColor, "Global Z Parameters", true}};

ScreenField left(int row, std::string_view label, FieldRef field) {
  return {.row = row,
          .labelColumn = kLeftLabelColumn,
          .label = label,
          .parameter = field,
          .cursorColumn = 0};
}

ScreenField right(int row, std::string_view label, FieldRef field) {
  return {.row = row,
          .labelColumn = kRightLabelColumn,
          .label = label,
          .parameter = field,
          .cursorColumn = 1};
}

}  // namespace

std::vector<ScreenField> globalScreenFields(ParameterSet& p) {
  ScreenField generations = left(5, "Generations on screen:", &p.generationsOnScreen);
  generations.zeroShowsAll = true;
  // Drawn in this order: the left column top to bottom, then the right one.
  return {
      generations,
      left(6, "Drawing Mode:         ", &p.drawingMode),
      left(7, "Transfer Type:        ", &p.transferType),
      left(8, "Color Strategy:       ", &p.colorStrategy),
      left(9, "Base Color:           ", &p.baseColor),
      left(10, "Symmettrriiees:       ", &p.symmetries),
      left(11, "EightFold Path Bug:   ", &p.eightfoldPathBug),
      left(12, "Startup Bug:          ", &p.startupBug),
      left(13, "Erasing Bug:          ", &p.erasingBug),
      right(5, "Boredom Threshold:    ", &p.boredomThreshold),
      right(6, "Boredom Rho:          ", &p.boredomRho),
      right(7, "Symmetry Coupling:   ", &p.symmetryCoupling),
      right(8, "Background Fluidity: ", &p.backgroundFluidity),
      right(9, "Palette Fluidity:    ", &p.paletteFluidity),
      right(10, "Pattern Age:         ", &p.patternAge),
      right(11, "Number of Palettes:  ", &p.numberOfPalettes),
  };
}

void drawGlobalScreen(Screen& screen, ParameterSet& params) {
  drawTexts(screen, kGlobalTexts);
  drawFields(screen, globalScreenFields(params));
}

}  // namespace z
