/*
 * Drives the parameter editor with scripted keys and checks what a typed entry does to the
 * parameter set, the editor state, the generation ring and the text rows. An entry is ENTER, the
 * line and ENTER again; the editor then runs until the script is used up, so the checks see the
 * state in which it was waiting for its next key. One parameterized suite covers the conversion to
 * an integer field, another the way from screen, dot type, row and column to the field that is
 * stored. The program lives for one test, so a second entry in the same test starts from what the
 * first one left.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <tuple>
#include <variant>
#include <vector>

#include "screens/error_locations.h"
#include "screens/tailor_fields.h"
#include "screens_fixture.h"

namespace z::test {
namespace {

class ValueEntryTest : public ScreensTest {
 protected:
  // Puts the cursor at (row, column) of screen `shown`, types each line followed by ENTER,
  // and lets the editor run until the keys run out.
  void enterAt(int shown, int row, int column, std::initializer_list<std::string> lines) {
    // The cursor is set directly, without arrow keys. Screen 0 holds the global settings, 1 and 2
    // the dots of that number, -1 the file settings; column 0 is the left half and 1 the right.
    program.editor.editorScreen = shown;
    program.editor.cursorRow = row;
    program.editor.cursorColumn = column;
    for (const std::string& line : lines) {
      // The first ENTER opens the prompt and the second ends the line. An empty line therefore
      // still sends two ENTERs, which the empty StoreCase relies on.
      host.keys.push_back(kEnter);
      host.type(line);
      host.keys.push_back(kEnter);
    }
    // The keys are queued already, so none are added here. The call also fails the test if the
    // editor returns instead of waiting for more.
    runEditorUntilKeysRunOut({});
  }
  // Gives every slot a mode other than -1; without this, a later ringIsEmpty could hold although
  // nothing had been cleared.
  void fillRing() {
    for (GenerationRecord& record : program.ring.slots) record.mode = 2;
  }
  bool ringIsEmpty() const {
    // A slot counts as empty by its mode of -1 alone; what else the record holds does not matter.
    for (const GenerationRecord& record : program.ring.slots) {
      if (record.mode != -1) return false;
    }
    return true;
  }
};

struct StoreCase {
  std::string typed;
  std::optional<float> stored;  // empty: overflow, the field keeps its value
  // Zero is the location expected when no error was raised, so only the overflow cases name one.
  i16 location = 0;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StoreCase. Failures then show the typed text instead of raw bytes.
void PrintTo(const StoreCase& c, std::ostream* os) { *os << '"' << c.typed << '"'; }

// The base already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class IntegerFieldEntry : public ValueEntryTest, public ::testing::WithParamInterface<StoreCase> {};

TEST_P(IntegerFieldEntry, RoundsHalfAwayFromZeroOrOverflows) {
  // None of the cases stores 4, so finding 4 afterwards means the field was left alone. The age of
  // 9 and the filled ring likewise make their resets visible.
  params().drawingMode = 4;
  params().patternAge = 9;
  fillRing();
  enterAt(0, 6, 0, {GetParam().typed});
  const StoreCase& c = GetParam();
  // "2.5" expects 3 and no error; "32767.5" expects the old 4, an overflow and the location of the
  // store.
  EXPECT_EQ(params().drawingMode, c.stored ? static_cast<i16>(*c.stored) : 4);
  EXPECT_EQ(params().lastErrorCode, c.stored ? 0 : kOverflow);
  EXPECT_EQ(params().lastErrorLocation, c.location);
  // The age and the ring are reset for overflowing entries too, so these checks do not depend on
  // c.stored.
  EXPECT_EQ(params().patternAge, 0);
  EXPECT_TRUE(ringIsEmpty());
  // Stored or not, the screen is drawn anew: the prompt row is gone.
  EXPECT_EQ(rowText(screen(), 23), std::string(80, ' '));
  // The value starts at column 25, index 24 in the string. Comparing eight characters padded with
  // blanks also catches digits left over from a longer old value.
  EXPECT_EQ(rowText(screen(), 6).substr(24, 8),
            composeRow({{1, formatNumber(params().drawingMode) + " "}}).substr(0, 8));
}

// The limits apply after rounding: 32767.4 becomes 32767 and fits, 32767.5 would become 32768 and
// fails in the store. 1E39 is beyond a float and &H10000 beyond 16 bits, so both fail earlier, in
// the conversion. &HFFFF is the 16-bit pattern of -1. The quotes make "1,5" a single item, of
// which the number before the comma counts.
INSTANTIATE_TEST_SUITE_P(
    Typed, IntegerFieldEntry,
    ::testing::Values(StoreCase{"2.5", 3.0f}, StoreCase{"-2.5", -3.0f}, StoreCase{"0.5", 1.0f},
                      StoreCase{"0.49", 0.0f}, StoreCase{"32767.4", 32767.0f},
                      StoreCase{"-32768.4", -32768.0f}, StoreCase{"", 0.0f},
                      StoreCase{"\"1,5\"", 1.0f}, StoreCase{"&HFFFF", -1.0f},
                      StoreCase{"32767.5", std::nullopt, kLocationEditorStore},
                      StoreCase{"-32768.5", std::nullopt, kLocationEditorStore},
                      StoreCase{"1E39", std::nullopt, kLocationEditorConversion},
                      StoreCase{"&H10000", std::nullopt, kLocationEditorConversion}));

// The same text goes to two types: the float field keeps 0.5, which a float holds exactly, while
// the integer field beside it rounds it up to 1.
TEST_F(ValueEntryTest, RealFieldsTakeTheValueUnrounded) {
  enterAt(0, 6, 1, {"0.5"});
  EXPECT_EQ(params().boredomRho, 0.5f);
  enterAt(0, 5, 1, {"0.5"});
  EXPECT_EQ(params().boredomThreshold, 1);
}

TEST_F(ValueEntryTest, AConversionOverflowKeepsThePreviousValueOutOfTheField) {
  // The first entry leaves 7 as the last converted value; the overflowing second entry
  // must not store it into the other field.
  enterAt(0, 6, 0, {"7"});
  // A store that ran in spite of the failed conversion would put the 7 still held in newValue into
  // transferType.
  enterAt(0, 7, 0, {"1E39"});
  EXPECT_EQ(params().drawingMode, 7);
  EXPECT_EQ(params().transferType, 0);
  EXPECT_EQ(program.editor.newValue, 7.0f);
}

TEST_F(ValueEntryTest, ALineWithTwoItemsIsRefusedAndAskedForAgain) {
  // Only the row is set. The screen and column keep their starting values, which lead to
  // drawingMode, the field at row 6 on the left.
  program.editor.cursorRow = 6;
  host.keys.push_back(kEnter);
  host.type("1,5\r");
  runEditorUntilKeysRunOut({});
  // The refusal scrolled the screen: the entry, the message, the prompt again.
  EXPECT_EQ(rowText(screen(), 22), composeRow({{1, "New Value: 1,5"}}));
  EXPECT_EQ(rowText(screen(), 23), composeRow({{1, "?Redo from start"}}));
  EXPECT_EQ(rowText(screen(), 24), composeRow({{1, "New Value: "}}));
  EXPECT_EQ(colorAt(23, 1), 12);
  // The script ends inside the repeated prompt, so nothing has been stored yet.
  EXPECT_EQ(params().drawingMode, 0);
}

TEST_F(ValueEntryTest, AValidLineAfterARefusalIsStored) {
  program.editor.cursorRow = 6;
  host.keys.push_back(kEnter);
  // The 6 answers the repeated prompt directly; no further ENTER is needed to open it. The redraw
  // after the store also clears what the scrolled refusal left on row 23.
  host.type("1,5\r6\r");
  runEditorUntilKeysRunOut({});
  EXPECT_EQ(params().drawingMode, 6);
  EXPECT_EQ(rowText(screen(), 23), std::string(80, ' '));
}

TEST_F(ValueEntryTest, RefusedLinesIncludeTextAfterAClosingQuote) {
  program.editor.cursorRow = 6;
  host.keys.push_back(kEnter);
  // The first line is refused for the 2 behind the closing quote. The second shows that blanks
  // before and after a quoted item are accepted.
  host.type("\"1\"2\r  \"3\"  \r");
  runEditorUntilKeysRunOut({});
  EXPECT_EQ(params().drawingMode, 3);
}

TEST_F(ValueEntryTest, EscWithinTheLineStartsTheEntryAfresh) {
  program.editor.cursorRow = 6;
  host.keys.push_back(kEnter);
  host.type("12");
  // ESC drops the 12 but keeps the entry open, so the result is 5, not 125, and no new ENTER is
  // needed before the 5.
  host.pushKeys({kEsc});
  host.type("5\r");
  runEditorUntilKeysRunOut({});
  EXPECT_EQ(params().drawingMode, 5);
}

TEST_F(ValueEntryTest, OnARowWithoutAFieldNothingIsStoredAndNothingRedrawn) {
  params().patternAge = 12;
  fillRing();
  // The age is not one of the PatternFields, so this copy can be compared whole even though the
  // entry resets the age.
  const PatternFields before = params();
  // The prompt text takes 11 columns, so forty digits fill columns 12 to 51. Blanking columns 1 to
  // 36 leaves 37 to 51, which are the 15 digits expected below.
  const std::string typed(40, '4');
  enterAt(0, 1, 0, {typed});
  EXPECT_EQ(static_cast<const PatternFields&>(params()), before);
  EXPECT_EQ(params().patternAge, 0);
  EXPECT_TRUE(ringIsEmpty());
  // Only the first 36 columns of the prompt row were blanked; the tail stays.
  EXPECT_EQ(rowText(screen(), 23), composeRow({{37, std::string(15, '4')}}));
  EXPECT_EQ(rowText(screen(), 1), composeRow({{1, ">"}}));
}

TEST_F(ValueEntryTest, OnRowTwentyThreeThePromptOverwritesTheMark) {
  // The row has no field, so no redraw follows; the mark in column 1 disappears because the prompt
  // is written over it and then blanked.
  enterAt(0, 23, 0, {"1"});
  EXPECT_EQ(rowText(screen(), 23), std::string(80, ' '));
}

TEST_F(ValueEntryTest, AnEntryIntoPatternAgeKeepsTheTypedValue) {
  // Each entry resets the age, so the reset has to come before the store; the other way round the
  // 75 would be lost. The later entry into another field brings the age back to 0.
  enterAt(0, 10, 1, {"75"});
  EXPECT_EQ(params().patternAge, 75);
  EXPECT_EQ(rowText(screen(), 10).substr(70, 4), " 75 ");
  enterAt(0, 6, 0, {"1"});
  EXPECT_EQ(rowText(screen(), 10).substr(70, 3), " 0 ");
}

TEST_F(ValueEntryTest, ZeroGenerationsIsStoredAndShownAsAll) {
  params().generationsOnScreen = 12;
  enterAt(0, 5, 0, {"0"});
  EXPECT_EQ(params().generationsOnScreen, 0);
  EXPECT_EQ(rowText(screen(), 5).substr(24, 4), " ALL");
}

TEST_F(ValueEntryTest, SymmetriesFitTheDrawingAreaAtOnce) {
  // 41 is one above the largest count that fitting accepts, so it must be replaced. The new count
  // is random, which is why only its limits 1 and 40 are checked.
  params().generationsOnScreen = 41;
  enterAt(0, 10, 0, {"8"});
  EXPECT_EQ(params().symmetries, 8);
  EXPECT_EQ(params().areaMaxX, 198);
  EXPECT_EQ(params().areaOffsetX, 60);
  EXPECT_GE(params().generationsOnScreen, 1);
  EXPECT_LE(params().generationsOnScreen, 40);
  EXPECT_EQ(rowText(screen(), 5).substr(24, 4),
            (formatNumber(params().generationsOnScreen) + "  ").substr(0, 4));
}

TEST_F(ValueEntryTest, SymmetriesFitTheAreaEvenWhenTheEntryOverflows) {
  params().generationsOnScreen = 50;
  params().symmetries = 8;
  // The entry fails, but symmetries is still 8 and the area is fitted all the same: fitting
  // follows the field that was edited, not the success of the store.
  enterAt(0, 10, 0, {"1E39"});
  EXPECT_EQ(params().symmetries, 8);
  EXPECT_EQ(params().areaOffsetX, 60);
  EXPECT_LE(params().generationsOnScreen, 40);
}

TEST_F(ValueEntryTest, OtherFieldsDoNotFitTheArea) {
  params().generationsOnScreen = 41;
  // With 8 symmetries and a count of 41, a call to fit the area would change both values checked
  // below.
  params().symmetries = 8;
  enterAt(0, 6, 0, {"1"});
  EXPECT_EQ(params().generationsOnScreen, 41);
  EXPECT_EQ(params().areaMaxX, screenMaxX);
}

TEST_F(ValueEntryTest, AnOverflowOnTheFileScreenShowsTheErrorInTheRedraw) {
  params().restoreDisk = 3;
  // 32768 converts as a number but does not fit 16 bits, so the store fails. The error must be
  // recorded before the redraw for rows 17 and 18 to show it.
  enterAt(-1, 8, 0, {"32768"});
  EXPECT_EQ(params().restoreDisk, 3);
  EXPECT_EQ(rowText(screen(), 8),
            composeRow({{1, ">"}, {3, "Disk to restore from :"}, {25, " 3 "}}));
  EXPECT_EQ(rowText(screen(), 17), composeRow({{3, "Last Error Code      :"}, {25, " 6 "}}));
  EXPECT_EQ(rowText(screen(), 18), composeRow({{3, "Last Error Location  :"},
                                               {25, formatNumber(kLocationEditorStore) + " "}}));
}

TEST_F(ValueEntryTest, TypingATypeOnRowFourChangesTheLayoutAtOnce) {
  enterAt(1, 4, 0, {"2"});
  EXPECT_EQ(params().dot(1).dotType, 2);
  EXPECT_EQ(rowText(screen(), 4), composeRow({{1, ">"}, {32, "Parametric Glider"}}));
  EXPECT_EQ(program.editor.cursorRow, 4);
}

TEST_F(ValueEntryTest, AnOutOfRangeTypeFailsAtEntriesOffRowFour) {
  // Drawing fails (403); the entry on row 1 fails too (404) and draws nothing after it.
  params().dot(1).dotType = 300;
  // Row 1 has no field, so the type stays 300. Only the latest error is kept, so finding the
  // entry's location shows that it failed after the first drawing did.
  enterAt(1, 1, 0, {"1"});
  EXPECT_EQ(params().lastErrorCode, kIllegalFunctionCall);
  EXPECT_EQ(params().lastErrorLocation, kLocationDotLayoutEntry);
}

TEST_F(ValueEntryTest, AnEntryOnRowFourStoresTheTypeWithoutFailing) {
  // Only the first drawing fails; the entry and the redraw of the valid type do not.
  params().dot(1).dotType = 300;
  enterAt(1, 4, 0, {"1"});
  EXPECT_EQ(params().dot(1).dotType, 1);
  // Later steps that succeed do not clear the last error, so the location of the first drawing is
  // still there.
  EXPECT_EQ(params().lastErrorLocation, kLocationDotLayoutDraw);
  EXPECT_EQ(rowText(screen(), 4), composeRow({{1, ">"}, {34, "Random Walker"}}));
}

// Where an entry stores: the field of a parameter set, or nothing.
using FieldOf = std::function<FieldRef(ParameterSet&)>;

// The member is fixed at compile time and the parameter set is chosen at the call, so the same
// function can point into an expected copy.
template <auto member>
FieldOf setting() {
  // The return type is spelled out so that an i16 or float pointer converts to the variant
  // FieldRef.
  return [](ParameterSet& p) -> FieldRef { return &(p.*member); };
}
template <auto member>
FieldOf ofDot(int d) {
  // The dot number is captured by value because the function outlives this call.
  return [d](ParameterSet& p) -> FieldRef { return &(p.dot(d).*member); };
}
template <auto member>
FieldOf xOfDot(int d) {
  // For members that are pairs: the address is that of x inside the pair, not of the pair itself.
  return [d](ParameterSet& p) -> FieldRef { return &(p.dot(d).*member).x; };
}
template <auto member>
FieldOf yOfDot(int d) {
  return [d](ParameterSet& p) -> FieldRef { return &(p.dot(d).*member).y; };
}

// The settings outside the pattern fields that the tailor screens edit.
auto otherSettings(const ParameterSet& p) {
  // The tuple holds references, so both sets must outlive the comparison. A setting missing here
  // could be changed by a wrong entry without a test noticing.
  return std::tie(p.eightfoldPathBug, p.startupBug, p.erasingBug, p.boredomThreshold, p.boredomRho,
                  p.backgroundFluidity, p.paletteFluidity, p.patternAge, p.numberOfPalettes,
                  p.restoreDisk, p.restoreFile, p.picDisk, p.picFile, p.prmDisk, p.prmFile);
}

struct PositionCase {
  // Becomes part of the test name, so it must be unique and made of letters and digits.
  const char* name;
  int shown;
  i16 dotType;
  int row;
  int column;
  FieldOf field;  // empty: the position holds no field
};

void PrintTo(const PositionCase& c, std::ostream* os) { *os << c.name; }

class EntryPosition : public ValueEntryTest, public ::testing::WithParamInterface<PositionCase> {};

TEST_P(EntryPosition, EditsTheFieldOfTheTableAndNothingElse) {
  const PositionCase& c = GetParam();
  // Both dots get the type because it selects the row layout, and the case may show either dot's
  // screen.
  params().dot(1).dotType = c.dotType;
  params().dot(2).dotType = c.dotType;
  ParameterSet expected = params();
  // The order matters for the pattern age case: the reset comes first and the 9 is written over
  // it, as in the editor.
  expected.patternAge = 0;
  // The visitor writes through whichever pointer type the variant holds. Without a field, only the
  // age reset is expected.
  if (c.field) std::visit([](auto* field) { *field = 9; }, c.field(expected));

  enterAt(c.shown, c.row, c.column, {"9"});
  EXPECT_EQ(static_cast<const PatternFields&>(params()),
            static_cast<const PatternFields&>(expected));
  EXPECT_EQ(otherSettings(params()), otherSettings(expected));
}

// Names ending in Below point at the second row of a field that spans two, such as laterality on
// rows 6 and 7. Cases with an empty field probe the rows around the tables. Both dot screens lead
// to the one shared dT, and type 300 uses the rows of type 0.
INSTANTIATE_TEST_SUITE_P(
    Tables, EntryPosition,
    ::testing::Values(
        PositionCase{"GlobalGenerations", 0, 0, 5, 0,
                     setting<&ParameterSet::generationsOnScreen>()},
        PositionCase{"GlobalThreshold", 0, 0, 5, 1, setting<&ParameterSet::boredomThreshold>()},
        PositionCase{"GlobalCoupling", 0, 0, 7, 1, setting<&ParameterSet::symmetryCoupling>()},
        PositionCase{"GlobalPalettes", 0, 0, 11, 1, setting<&ParameterSet::numberOfPalettes>()},
        PositionCase{"GlobalPatternAge", 0, 0, 10, 1, setting<&ParameterSet::patternAge>()},
        PositionCase{"GlobalStartupBug", 0, 0, 12, 0, setting<&ParameterSet::startupBug>()},
        PositionCase{"GlobalErasingBug", 0, 0, 13, 0, setting<&ParameterSet::erasingBug>()},
        PositionCase{"GlobalRight12", 0, 0, 12, 1, {}},
        PositionCase{"GlobalRight13", 0, 0, 13, 1, {}},
        PositionCase{"GlobalLeft14", 0, 0, 14, 0, {}}, PositionCase{"GlobalTitle", 0, 0, 2, 0, {}},
        PositionCase{"GlobalRow4", 0, 0, 4, 1, {}},
        PositionCase{"WormType", 1, 0, 4, 1, ofDot<&DotParams::dotType>(1)},
        PositionCase{"WormLaterality", 1, 0, 6, 0, ofDot<&DotParams::laterality>(1)},
        PositionCase{"WormLateralityBelow", 1, 0, 7, 1, ofDot<&DotParams::laterality>(1)},
        PositionCase{"WormTurnStrategy", 1, 0, 9, 0, ofDot<&DotParams::turnStrategy>(1)},
        PositionCase{"WormRhoBelow", 1, 0, 11, 0, ofDot<&DotParams::rho>(1)},
        PositionCase{"WormRow12", 1, 0, 12, 0, {}}, PositionCase{"WormRow5", 1, 0, 5, 0, {}},
        PositionCase{"WormRow3", 1, 0, 3, 0, {}},
        PositionCase{"WalkerLength", 2, 1, 12, 1, ofDot<&DotParams::walkLength>(2)},
        PositionCase{"WalkerRow13", 2, 1, 13, 0, {}},
        PositionCase{"WalkerLaterality", 2, 1, 7, 0, ofDot<&DotParams::laterality>(2)},
        PositionCase{"GliderKY", 1, 2, 8, 1, yOfDot<&DotParams::gliderK>(1)},
        PositionCase{"GliderBX", 1, 2, 9, 0, xOfDot<&DotParams::gliderB>(1)},
        PositionCase{"GliderBY", 1, 2, 9, 1, yOfDot<&DotParams::gliderB>(1)},
        PositionCase{"GliderM4Y", 1, 2, 13, 1, yOfDot<&DotParams::gliderM4>(1)},
        PositionCase{"GliderA2X", 1, 2, 15, 0, xOfDot<&DotParams::gliderA2>(1)},
        PositionCase{"GliderDtLeft", 1, 2, 16, 0, setting<&ParameterSet::dT>()},
        PositionCase{"GliderDtRight", 2, 2, 16, 1, setting<&ParameterSet::dT>()},
        PositionCase{"GliderRow7", 1, 2, 7, 0, {}}, PositionCase{"GliderRow17", 1, 2, 17, 1, {}},
        PositionCase{"RandomDotsRow6", 1, 3, 6, 0, {}},
        PositionCase{"RandomDotsType", 1, 3, 4, 0, ofDot<&DotParams::dotType>(1)},
        PositionCase{"HypoWheelBelow", 1, 4, 7, 0, ofDot<&DotParams::wheelRatio>(1)},
        PositionCase{"HypoOffsetBelow", 1, 4, 9, 1, ofDot<&DotParams::centerOffset>(1)},
        PositionCase{"HypoDtBelow", 2, 4, 11, 0, setting<&ParameterSet::dT>()},
        PositionCase{"HypoRow12", 1, 4, 12, 0, {}},
        PositionCase{"OutOfRangeTypeAsWorm", 1, 300, 7, 0, ofDot<&DotParams::laterality>(1)},
        PositionCase{"FileRestoreDisk", -1, 0, 8, 1, setting<&ParameterSet::restoreDisk>()},
        PositionCase{"FileRestoreFile", -1, 0, 9, 1, setting<&ParameterSet::restoreFile>()},
        PositionCase{"FileRestoreFileBelow", -1, 0, 10, 0, setting<&ParameterSet::restoreFile>()},
        PositionCase{"FilePicDisk", -1, 0, 11, 0, setting<&ParameterSet::picDisk>()},
        PositionCase{"FilePicFileBelow", -1, 0, 13, 1, setting<&ParameterSet::picFile>()},
        PositionCase{"FilePrmDisk", -1, 0, 14, 0, setting<&ParameterSet::prmDisk>()},
        PositionCase{"FilePrmFileBelow", -1, 0, 16, 0, setting<&ParameterSet::prmFile>()},
        PositionCase{"FileErrorCode", -1, 0, 17, 0, {}},
        PositionCase{"FileErrorLocation", -1, 0, 18, 1, {}},
        PositionCase{"FileRow7", -1, 0, 7, 0, {}}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace z::test
