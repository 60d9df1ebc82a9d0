#include "screens/dot_screen.h"

#include <array>
#include <vector>

#include "screens/editor_error_locations.h"

namespace z {

namespace {

enum class DotLayout { Worm, RandomWalker, ParametricGlider, RandomDots, HypoCycloid };

constexpr int kTypeRow = 4;
constexpr int kLabelColumn = 3;
constexpr int kGliderXColumn = 8;
constexpr int kGliderYColumn = 28;
constexpr int kGliderDtColumn = 18;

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

// A field with its value behind the label that also answers on the blank row below it.
ScreenField labelled(int row, std::string_view label, FieldRef field) {
  return {
      .row = row, .labelColumn = kLabelColumn, .label = label, .parameter = field, .answerRows = 2};
}

void addWormFields(std::vector<ScreenField>& fields, DotParams& dot) {
  fields.push_back(labelled(6, "Laterality:           ", &dot.laterality));
  fields.push_back(labelled(8, "Turn Strategy:        ", &dot.turnStrategy));
  fields.push_back(labelled(10, "Rho:                  ", &dot.rho));
}

// One glider row: the label ends its line, the X value edited from the left cursor column
// and the Y value from the right one.
template <typename T>
void addGliderPair(std::vector<ScreenField>& fields, int row, std::string_view label,
                   Pair<T>& pair) {
  fields.push_back({.row = row,
                    .labelColumn = kLabelColumn,
                    .label = label,
                    .parameter = &pair.x,
                    .valueColumn = kGliderXColumn,
                    .cursorColumn = 0});
  fields.push_back({.row = row,
                    .labelColumn = kLabelColumn,
                    .label = {},
                    .parameter = &pair.y,
                    .valueColumn = kGliderYColumn,
                    .cursorColumn = 1});
}

std::vector<ScreenField> dotLayoutFields(ParameterSet& p, int d, DotLayout layout) {
  DotParams& dot = p.dot(d);
  std::vector<ScreenField> fields;
  switch (layout) {
    case DotLayout::Worm:
      addWormFields(fields, dot);
      break;
    case DotLayout::RandomWalker:
      fields.push_back({.row = 12,
                        .labelColumn = kLabelColumn,
                        .label = "Length:               ",
                        .parameter = &dot.walkLength});
      addWormFields(fields, dot);
      break;
    case DotLayout::ParametricGlider:
      addGliderPair(fields, 8, "K:", dot.gliderK);
      addGliderPair(fields, 9, "B:", dot.gliderB);
      addGliderPair(fields, 10, "M1:", dot.gliderM1);
      addGliderPair(fields, 11, "M2:", dot.gliderM2);
      addGliderPair(fields, 12, "M3:", dot.gliderM3);
      addGliderPair(fields, 13, "M4:", dot.gliderM4);
      addGliderPair(fields, 14, "A1:", dot.gliderA1);
      addGliderPair(fields, 15, "A2:", dot.gliderA2);
      fields.push_back({.row = 16,
                        .labelColumn = kLabelColumn,
                        .label = "dT:",
                        .parameter = &p.dT,
                        .valueColumn = kGliderDtColumn});
      break;
    case DotLayout::RandomDots:
      break;
    case DotLayout::HypoCycloid:
      fields.push_back(labelled(6, "Wheel Ratio:          ", &dot.wheelRatio));
      fields.push_back(labelled(8, "Offset from Center:   ", &dot.centerOffset));
      fields.push_back(labelled(10, "dT:                   ", &p.dT));
      break;
  }
  return fields;
}

}  // namespace

void drawDotScreen(Screen& screen, ParameterSet& params, ErrorSink& errors, int d) {
  screen.setCursor(2, 35);
  screen.setColor(kTitleColor);
  screen.printText("Parameters for dot", false);
  screen.printNumber(static_cast<i16>(d), true);

  const DotLayout layout = selectDotLayout(params.dot(d).dotType, errors, kLocationDotLayoutDraw);
  const TypeName& type = kTypeNames[static_cast<std::size_t>(layout)];
  const std::array heading{ScreenText{kTypeRow, type.column, kTitleColor, type.name, true}};
  drawTexts(screen, heading);
  if (layout == DotLayout::ParametricGlider) drawTexts(screen, kGliderHeadings);
  drawFields(screen, dotLayoutFields(params, d, layout));
}

std::optional<FieldRef> dotScreenFieldAt(ParameterSet& params, ErrorSink& errors, int d, int row,
                                         int cursorColumn) {
  DotParams& dot = params.dot(d);
  if (row == kTypeRow) return FieldRef{&dot.dotType};
  const DotLayout layout = selectDotLayout(dot.dotType, errors, kLocationDotLayoutEntry);
  return fieldAt(dotLayoutFields(params, d, layout), row, cursorColumn);
}

}  // namespace z
