#include "screens/dot_screen.h"

#include <array>
#include <stdexcept>
#include <vector>

#include "screens/error_locations.h"

namespace z {

namespace {

enum class DotLayout { Worm, RandomWalker, ParametricGlider, RandomDots, HypoCycloid };

struct TypeName {
  std::string_view name;
  int column;
};

// Indexed by DotLayout.
constexpr std::array kTypeNames{
    TypeName{"Worm", 38},        TypeName{"Random Walker", 34}, TypeName{"Parametric Glider", 32},
    TypeName{"Random Dots", 35}, TypeName{"Hypo Cycloid", 34},
};

constexpr std::array kGliderHeadings{
    ScreenText{6, 10, kTitleColor, "X", true},
    ScreenText{6, 30, kTitleColor, "Y", true},
};

// The branch on the dot type takes dotType + 1 as its selector, which must lie in 0..255;
// beyond that the branch fails (error 5) and falls through to the Worm layout.
DotLayout selectDotLayout(i16 dotType, ErrorSink& errors, i16 location) {
  if (dotType < -1 || dotType > 254) errors.raise(kIllegalFunctionCall, location);
  switch (dotType) {
    case 1:
      return DotLayout::RandomWalker;
    case 2:
      return DotLayout::ParametricGlider;
    case 3:
      return DotLayout::RandomDots;
    case 4:
      return DotLayout::HypoCycloid;
    default:
      return DotLayout::Worm;
  }
}

// Indexed by DotLayout.
constexpr std::array kLayoutScreens{kWormScreen, kRandomWalkerScreen, kGliderScreen,
                                    kRandomDotsScreen, kHypoCycloidScreen};

std::vector<ScreenField> dotLayoutFields(ParameterSet& params, int d, DotLayout layout) {
  return screenFields(params, kLayoutScreens[static_cast<std::size_t>(layout)], d);
}

// The field whose value chooses the layout, shown as the layout's name.
const Field& layoutField() {
  for (const Field& field : parameterTable()) {
    if (field.has(kChangesLayout)) return field;
  }
  throw std::logic_error("no field chooses the dot screen's layout");
}

}  // namespace

void drawDotScreen(Screen& screen, ParameterSet& params, ErrorSink& errors, int d) {
  screen.setCursor(2, 35);
  screen.setColor(kTitleColor);
  screen.printText("Parameters for dot", false);
  screen.printNumber(static_cast<i16>(d), true);

  const DotLayout layout = selectDotLayout(params.dot(d).dotType, errors, kLocationDotLayoutDraw);
  const TypeName& type = kTypeNames[static_cast<std::size_t>(layout)];
  const std::array heading{
      ScreenText{layoutField().places[0].row, type.column, kTitleColor, type.name, true}};
  drawTexts(screen, heading);
  if (layout == DotLayout::ParametricGlider) drawTexts(screen, kGliderHeadings);
  drawFields(screen, dotLayoutFields(params, d, layout));
}

std::optional<ScreenField> dotScreenFieldAt(ParameterSet& params, ErrorSink& errors, int d, int row,
                                            int cursorColumn) {
  // The type answers on its row before a layout is chosen, so a bad type fails no entry.
  const Field& type = layoutField();
  if (row == type.places[0].row)
    return ScreenField{&type, type.places[0], fieldRef(type, params, d)};
  const DotLayout layout = selectDotLayout(params.dot(d).dotType, errors, kLocationDotLayoutEntry);
  return fieldAt(dotLayoutFields(params, d, layout), row, cursorColumn);
}

}  // namespace z
