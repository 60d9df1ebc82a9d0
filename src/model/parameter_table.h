#pragma once
// The one table of the parameters: for each its name, where it lives, its start value, its
// place in the parameter file and on the tailor screens, and what storing it sets off.
// Saving, restoring, the tailor screens, value entry, start-up and the headless state all
// follow it.
#include <array>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "model/field_ref.h"
#include "model/parameter_set.h"

namespace z {

// Where a field's values live, and so its kind (integer, real, or a pair of either): a
// member of the pattern fields (they travel with lastPattern), of the rest of the parameter
// set, or of each dot's parameters.
using FieldMember = std::variant<i16 PatternFields::*, float PatternFields::*, i16 ParameterSet::*,
                                 float ParameterSet::*, i16 DotParams::*, float DotParams::*,
                                 Pair<i16> DotParams::*, Pair<float> DotParams::*>;

enum class Component { X, Y };

// Start-up sets its values at two moments: before the title screen and after it.
enum class StartGroup { None, First, Second };

// The tailor screens as bits, so that one place can stand on several dot screens.
enum TailorScreen : unsigned {
  kGlobalScreen = 1u << 0,
  kFileScreen = 1u << 1,
  kWormScreen = 1u << 2,
  kRandomWalkerScreen = 1u << 3,
  kGliderScreen = 1u << 4,
  kRandomDotsScreen = 1u << 5,
  kHypoCycloidScreen = 1u << 6,
};
inline constexpr unsigned kEveryDotScreen =
    kWormScreen | kRandomWalkerScreen | kGliderScreen | kRandomDotsScreen | kHypoCycloidScreen;

inline constexpr int kEitherColumn = -1;

// Where a field stands on the screens in `screens`, and where an entry edits it.
struct ScreenPlace {
  unsigned screens = 0;  // 0: on no screen
  int row = 0;
  int labelColumn = 0;
  std::string_view label;
  // 0: the value follows the label directly; otherwise the label ends its line and the
  // value stands in this column (a pair's x; its y stands in yValueColumn).
  int valueColumn = 0;
  int yValueColumn = 0;
  // An entry on rows row .. row + answerRows - 1 edits the field; 0 shows it only.
  int answerRows = 1;
  // The cursor column (0 left, 1 right) that edits it; a pair's x is edited from the left
  // column and its y from the right one.
  int cursorColumn = kEitherColumn;
};

enum FieldFlag : unsigned {
  kRefitsArea = 1u << 0,     // storing it fits the drawing area again
  kChangesLayout = 1u << 1,  // its value chooses the dot screen's layout, shown by name
  kZeroShowsAll = 1u << 2,   // 0 is shown as " ALL"
};

struct Field {
  std::string_view name;  // as the program and the headless state call it
  FieldMember member;
  float start = 0.0f;
  StartGroup startGroup = StartGroup::None;
  int prmLine = 0;      // 0: not in the parameter file
  int prmPosition = 0;  // its first value on the line (1 = first), see prmLineFields
  std::array<ScreenPlace, 2> places{};
  unsigned flags = 0;

  bool isDotField() const { return member.index() >= 4; }
  bool isPair() const { return member.index() >= 6; }
  bool isPatternField() const { return member.index() < 2; }
  bool has(FieldFlag flag) const { return (flags & flag) != 0; }
};

// Every parameter, in the order of the headless state: the fields of the whole set, then
// those of each dot.
std::span<const Field> parameterTable();

// The number of `field` in `fields`, for dot d (1 or 2) and a pair's component; d and the
// component are passed over where they do not apply. PatternFields holds only pattern and
// dot fields.
FieldRef fieldRef(const Field& field, ParameterSet& params, int d = 1, Component c = Component::X);
FieldRef fieldRef(const Field& field, PatternFields& fields, int d = 1, Component c = Component::X);

// The fields of parameter-file line `line` (2..30) in file order: a field of the whole set
// at its position; a dot field's dot 1 then dot 2; a pair's x of dot 1 and 2, then y.
std::vector<FieldRef> prmLineFields(ParameterSet& params, int line);

// Sets every field of the group to its start value.
void setStartValues(ParameterSet& params, StartGroup group);

}  // namespace z
