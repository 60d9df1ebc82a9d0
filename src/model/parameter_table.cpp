/*
 * Describes every parameter as one row of a constant table and turns a row into a reference to the
 * live number behind it. Small constexpr helpers build the screen places of the rows; refIn
 * resolves a row's member pointer, and both fieldRef overloads go through it. prmLineFields and
 * setStartValues walk the table and reach their numbers by fieldRef, so they pick up a new row
 * without a change of their own. The references handed out point into the caller's object and must
 * not outlive it.
 */
#include "model/parameter_table.h"

#include <algorithm>
#include <stdexcept>
#include <type_traits>

namespace z {
namespace {

// Columns shared by the place helpers below; a change here moves every label or value built with
// them.
constexpr int kLabelColumn = 3;  // every screen's left labels
constexpr int kRightLabelColumn = 50;
constexpr int kGliderXColumn = 8;
constexpr int kGliderYColumn = 28;
constexpr int kGliderDtColumn = 18;

// Fixing the cursor column to 0 is what lets two settings share a row: on row 5 the left column
// edits generationsOnScreen and the right one boredomThreshold.
constexpr ScreenPlace globalLeft(int row, std::string_view label) {
  return {.screens = kGlobalScreen,
          .row = row,
          .labelColumn = kLabelColumn,
          .label = label,
          .cursorColumn = 0};
}

// The counterpart of globalLeft, with cursor column 1, so that an entry made from the left column
// never lands in this setting.
constexpr ScreenPlace globalRight(int row, std::string_view label) {
  return {.screens = kGlobalScreen,
          .row = row,
          .labelColumn = kRightLabelColumn,
          .label = label,
          .cursorColumn = 1};
}

// A drive number answers on its own row, a file number also on the blank row below it;
// the error rows only show.
constexpr ScreenPlace fileRow(int row, std::string_view label, int answerRows) {
  // The answer rows of neighbours must not overlap. The restore disk takes row 8 alone, the
  // restore file rows 9 and 10, and the next disk starts at row 11.
  return {.screens = kFileScreen,
          .row = row,
          .labelColumn = kLabelColumn,
          .label = label,
          .answerRows = answerRows};
}

// A dot screen's value behind its label, which also answers on the blank row below it.
constexpr ScreenPlace dotRow(unsigned screens, int row, std::string_view label) {
  // Two answer rows mean that labels on one screen stand at least two rows apart: rows 6, 8 and 10
  // answer on 6-7, 8-9 and 10-11. The cursor column is left at kEitherColumn.
  return {
      .screens = screens, .row = row, .labelColumn = kLabelColumn, .label = label, .answerRows = 2};
}

// A glider row: the label ends its line, then the x value and the y value.
constexpr ScreenPlace gliderPair(int row, std::string_view label) {
  // Glider rows follow each other without a gap from 8 to 15, so the default of one answer row has
  // to stay. A value column other than 0 is what takes the value away from the label's end.
  return {.screens = kGliderScreen,
          .row = row,
          .labelColumn = kLabelColumn,
          .label = label,
          .valueColumn = kGliderXColumn,
          .yValueColumn = kGliderYColumn};
}

// The two screens that share laterality, turnStrategy and rho; walkLength stands on the random
// walker's screen alone.
constexpr unsigned kWalkers = kWormScreen | kRandomWalkerScreen;
using P = ParameterSet;
using D = DotParams;
using enum StartGroup;

// The array's size follows from the rows. What a row leaves out has a meaning: no start is 0, no
// startGroup keeps setStartValues for First and Second away from it, no prmLine keeps it out of
// the parameter file, and no places keeps it off the screens, as with headingX and headingY.
// Initializers must follow the member order of Field. A field with two places, such as dT, is
// still one number, shown on different screens.
const std::array kTable{
    // The pattern fields, drawn afresh for every pattern.
    Field{.name = "generationsOnScreen",
          .member = &P::generationsOnScreen,
          .prmLine = 2,
          .places = {globalLeft(5, "Generations on screen:")},
          .flags = kZeroShowsAll},
    Field{.name = "drawingMode",
          .member = &P::drawingMode,
          .prmLine = 3,
          .places = {globalLeft(6, "Drawing Mode:         ")}},
    Field{.name = "transferType",
          .member = &P::transferType,
          .prmLine = 4,
          .places = {globalLeft(7, "Transfer Type:        ")}},
    Field{.name = "colorStrategy",
          .member = &P::colorStrategy,
          .prmLine = 5,
          .places = {globalLeft(8, "Color Strategy:       ")}},
    Field{.name = "baseColor",
          .member = &P::baseColor,
          .prmLine = 6,
          .places = {globalLeft(9, "Base Color:           ")}},
    Field{.name = "symmetries",
          .member = &P::symmetries,
          .prmLine = 7,
          .places = {globalLeft(10, "Symmettrriiees:       ")},
          .flags = kRefitsArea},
    Field{.name = "symmetryCoupling",
          .member = &P::symmetryCoupling,
          .prmLine = 13,
          .places = {globalRight(7, "Symmetry Coupling:   ")}},
    Field{.name = "dT",
          .member = &P::dT,
          .prmLine = 28,
          .places = {ScreenPlace{.screens = kGliderScreen,
                                 .row = 16,
                                 .labelColumn = kLabelColumn,
                                 .label = "dT:",
                                 .valueColumn = kGliderDtColumn},
                     dotRow(kHypoCycloidScreen, 10, "dT:                   ")}},
    // The other global settings.
    Field{.name = "eightfoldPathBug",
          .member = &P::eightfoldPathBug,
          .startGroup = First,
          .prmLine = 8,
          .places = {globalLeft(11, "EightFold Path Bug:   ")}},
    Field{.name = "startupBug",
          .member = &P::startupBug,
          .startGroup = First,
          .prmLine = 9,
          .places = {globalLeft(12, "Startup Bug:          ")}},
    Field{.name = "erasingBug",
          .member = &P::erasingBug,
          .startGroup = First,
          .prmLine = 10,
          .places = {globalLeft(13, "Erasing Bug:          ")}},
    Field{.name = "boredomThreshold",
          .member = &P::boredomThreshold,
          .start = 5.0f,
          .startGroup = Second,
          .prmLine = 11,
          .places = {globalRight(5, "Boredom Threshold:    ")}},
    Field{.name = "boredomRho",
          .member = &P::boredomRho,
          .start = 0.05f,
          .startGroup = Second,
          .prmLine = 12,
          .places = {globalRight(6, "Boredom Rho:          ")}},
    Field{.name = "backgroundFluidity",
          .member = &P::backgroundFluidity,
          .startGroup = First,
          .places = {globalRight(8, "Background Fluidity: ")}},
    Field{.name = "paletteFluidity",
          .member = &P::paletteFluidity,
          .startGroup = First,
          .places = {globalRight(9, "Palette Fluidity:    ")}},
    Field{.name = "patternAge",
          .member = &P::patternAge,
          .places = {globalRight(10, "Pattern Age:         ")}},
    Field{.name = "numberOfPalettes",
          .member = &P::numberOfPalettes,
          .start = 2.0f,
          .startGroup = First,
          .places = {globalRight(11, "Number of Palettes:  ")}},
    // The file settings and the last error.
    Field{.name = "restoreDisk",
          .member = &P::restoreDisk,
          .startGroup = Second,
          .places = {fileRow(8, "Disk to restore from :", 1)}},
    Field{.name = "restoreFile",
          .member = &P::restoreFile,
          .startGroup = Second,
          .places = {fileRow(9, "File to restore from :", 2)}},
    Field{.name = "picDisk",
          .member = &P::picDisk,
          .startGroup = Second,
          .places = {fileRow(11, "Disk to write PIC to :", 1)}},
    Field{.name = "picFile",
          .member = &P::picFile,
          .startGroup = Second,
          .places = {fileRow(12, "File to write PIC to :", 2)}},
    Field{.name = "prmDisk",
          .member = &P::prmDisk,
          .startGroup = Second,
          .places = {fileRow(14, "Disk to write PRM to :", 1)}},
    Field{.name = "prmFile",
          .member = &P::prmFile,
          .startGroup = Second,
          .places = {fileRow(15, "File to write PRM to :", 2)}},
    Field{.name = "lastErrorCode",
          .member = &P::lastErrorCode,
          .places = {fileRow(17, "Last Error Code      :", 0)}},
    Field{.name = "lastErrorLocation",
          .member = &P::lastErrorLocation,
          .places = {fileRow(18, "Last Error Location  :", 0)}},
    // Each dot's parameters.
    Field{.name = "dotType",
          .member = &D::dotType,
          .prmLine = 14,
          // Shown by its layout's name; an entry on its row edits it on every dot screen.
          .places = {ScreenPlace{.screens = kEveryDotScreen, .row = 4, .label = {}}},
          .flags = kChangesLayout},
    Field{.name = "laterality",
          .member = &D::laterality,
          .prmLine = 15,
          .places = {dotRow(kWalkers, 6, "Laterality:           ")}},
    Field{.name = "turnStrategy",
          .member = &D::turnStrategy,
          .prmLine = 16,
          .places = {dotRow(kWalkers, 8, "Turn Strategy:        ")}},
    Field{.name = "rho",
          .member = &D::rho,
          .prmLine = 18,
          .places = {dotRow(kWalkers, 10, "Rho:                  ")}},
    Field{.name = "walkLength",
          .member = &D::walkLength,
          .prmLine = 17,
          .places = {ScreenPlace{.screens = kRandomWalkerScreen,
                                 .row = 12,
                                 .labelColumn = kLabelColumn,
                                 .label = "Length:               "}}},
    Field{.name = "headingX", .member = &D::headingX, .prmLine = 19, .prmPosition = 1},
    Field{.name = "headingY", .member = &D::headingY, .prmLine = 19, .prmPosition = 3},
    Field{.name = "wheelRatio",
          .member = &D::wheelRatio,
          .prmLine = 29,
          .places = {dotRow(kHypoCycloidScreen, 6, "Wheel Ratio:          ")}},
    Field{.name = "centerOffset",
          .member = &D::centerOffset,
          .prmLine = 30,
          .places = {dotRow(kHypoCycloidScreen, 8, "Offset from Center:   ")}},
    Field{.name = "gliderK", .member = &D::gliderK, .prmLine = 20, .places = {gliderPair(8, "K:")}},
    Field{.name = "gliderB", .member = &D::gliderB, .prmLine = 21, .places = {gliderPair(9, "B:")}},
    Field{.name = "gliderM1",
          .member = &D::gliderM1,
          .prmLine = 22,
          .places = {gliderPair(10, "M1:")}},
    Field{.name = "gliderM2",
          .member = &D::gliderM2,
          .prmLine = 23,
          .places = {gliderPair(11, "M2:")}},
    Field{.name = "gliderM3",
          .member = &D::gliderM3,
          .prmLine = 24,
          .places = {gliderPair(12, "M3:")}},
    Field{.name = "gliderM4",
          .member = &D::gliderM4,
          .prmLine = 25,
          .places = {gliderPair(13, "M4:")}},
    Field{.name = "gliderA1",
          .member = &D::gliderA1,
          .prmLine = 26,
          .places = {gliderPair(14, "A1:")}},
    Field{.name = "gliderA2",
          .member = &D::gliderA2,
          .prmLine = 27,
          .places = {gliderPair(15, "A2:")}},
};

// The number a member names within `fields` (a ParameterSet or its PatternFields).
template <typename Fields>
FieldRef refIn(const FieldMember& member, Fields& fields, int d, Component c) {
  // Taken before the kind of member is known, so d must be 1 or 2 even for a setting of the whole
  // set; a 0 would wrap to a huge index.
  DotParams& dot = fields.dots[static_cast<std::size_t>(d - 1)];
  // The lambda is compiled for every kind of member with each Fields type, so the choice is made
  // by if constexpr: a plain if would also have to compile the accesses that do not fit the type.
  return std::visit(
      [&](auto m) -> FieldRef {
        using Member = decltype(m);
        // A single number of one dot: d has already picked the dot, and the component plays no
        // part.
        if constexpr (std::is_same_v<Member, i16 DotParams::*> ||
                      std::is_same_v<Member, float DotParams::*>) {
          return &(dot.*m);
        } else if constexpr (std::is_same_v<Member, Pair<i16> DotParams::*> ||
                             std::is_same_v<Member, Pair<float> DotParams::*>) {
          // Only pairs look at the component; the address is that of x or y inside the pair, so
          // storing one leaves the other alone.
          return c == Component::X ? &(dot.*m).x : &(dot.*m).y;
        } else if constexpr (std::is_same_v<Member, i16 PatternFields::*> ||
                             std::is_same_v<Member, float PatternFields::*> ||
                             std::is_same_v<Fields, ParameterSet>) {
          // A ParameterSet derives from PatternFields and so accepts both kinds of member left
          // here. A bare PatternFields accepts only its own.
          return &(fields.*m);
        } else {
          // Reached when, for example, boredomRho is asked of lastPattern, which does not hold it.
          // Callers working on PatternFields pass only rows for which isPatternField or isDotField
          // is true.
          throw std::logic_error("a setting outside the pattern fields");
        }
      },
      member);
}

}  // namespace

// The span views the static table, so callers may keep it and pointers to its rows.
std::span<const Field> parameterTable() { return kTable; }

// Chosen for a ParameterSet, where every row of the table can be resolved; storing through the
// result changes params at once.
FieldRef fieldRef(const Field& field, ParameterSet& params, int d, Component c) {
  return refIn(field.member, params, d, c);
}

// Chosen for lastPattern and other bare PatternFields; a row outside the pattern and dot fields
// throws std::logic_error.
FieldRef fieldRef(const Field& field, PatternFields& fields, int d, Component c) {
  return refIn(field.member, fields, d, c);
}

// Collects each number with its position on the line and then sorts by position, since several
// rows can share a line and a pair's numbers are not met in file order. A line that no row names,
// such as 1, gives an empty vector.
std::vector<FieldRef> prmLineFields(ParameterSet& params, int line) {
  std::vector<std::pair<int, FieldRef>> placed;  // position on the line, number
  for (const Field& field : kTable) {
    if (field.prmLine != line) continue;
    // Rows that leave prmPosition at 0 start at the first position.
    const int first = std::max(field.prmPosition, 1);
    if (!field.isDotField()) {
      placed.emplace_back(first, fieldRef(field, params));
      continue;
    }
    for (const int d : {1, 2}) {
      // Both dots' x values come first, then both y values. For gliderK, with first 1, dot 1 gives
      // positions 1 and 3 and dot 2 gives 2 and 4. headingX and headingY are separate rows but
      // reach the same layout, starting at 1 and 3.
      placed.emplace_back(first + d - 1, fieldRef(field, params, d, Component::X));
      if (field.isPair()) {
        placed.emplace_back(first + d + 1, fieldRef(field, params, d, Component::Y));
      }
    }
  }
  // Needed because the loop above gives a pair's positions as 1, 3, 2, 4. Equal positions would
  // keep the table's order.
  std::stable_sort(placed.begin(), placed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<FieldRef> fields;
  fields.reserve(placed.size());
  for (const auto& entry : placed) fields.push_back(entry.second);
  return fields;
}

// Touches only rows of the given group, so the second call at start-up leaves the values of the
// first alone.
void setStartValues(ParameterSet& params, StartGroup group) {
  for (const Field& field : kTable) {
    if (field.startGroup != group) continue;
    // Resolved with the default dot 1 and component X, which is enough while no dot field has a
    // start group; one that had it would need a loop over both dots.
    const FieldRef ref = fieldRef(field, params);
    // The optional is read without a check, so an integer field's start must round into
    // -32768..32767. The 5.0 of boredomThreshold is stored as the integer 5, the 0.05 of
    // boredomRho as it is.
    store(ref, *valueFor(ref, field.start));
  }
}

}  // namespace z
