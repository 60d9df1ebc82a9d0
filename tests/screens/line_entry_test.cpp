/*
 * Tests readLine, which prints a prompt, edits one line on the screen and returns it on ENTER.
 * Keys are queued on the host beforehand, and each test then compares the returned string with the
 * screen cells, the cursor and the recorded tones. The cases cover overwriting and inserting,
 * tabs, the limit of 255 characters, refused keys, Ctrl-C, and lines that wrap or scroll the
 * screen. A key list has to finish the entry, with ENTER or Ctrl-C, because readLine keeps asking
 * for keys until then.
 */
#include "display/line_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens_fixture.h"

namespace z::test {
namespace {

class LineEntryTest : public ScreensTest {
 protected:
  // readLine at row 23, column 1 with the editor's prompt, in colour 12.
  std::string enter(const std::vector<std::string>& keys, std::string_view prompt = "New Value: ") {
    // Keys are added behind those already queued, so an earlier entry must have used up its own.
    for (const std::string& key : keys) host.keys.push_back(key);
    screen().setCursor(23, 1);
    screen().setColor(12);
    return readLine(program.display, prompt);
  }
};

// keys leaves out ENTER, which the test adds. name also becomes part of the test's name, so it
// must be unique and free of blanks and punctuation.
struct EditCase {
  const char* name;
  std::vector<std::string> keys;
  std::string line;
};

void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

class LineEditing : public LineEntryTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(LineEditing, GivesTheEditedLineAndShowsIt) {
  std::vector<std::string> keys = GetParam().keys;
  keys.push_back(kEnter);
  const std::string line = GetParam().line;
  EXPECT_EQ(enter(keys), line);
  EXPECT_EQ(rowText(screen(), 23), composeRow({{1, "New Value: " + line}}));
  EXPECT_EQ(screen().cursorRow(), 24);
  EXPECT_EQ(screen().cursorColumn(), 1);
  // None of these edits may beep, not even the ones that do nothing, such as backspace at the
  // start.
  EXPECT_TRUE(recorder.tones.empty());
}

// Typing overwrites unless insert is on, and the cases that end insert prove it by typing Z over a
// character: in LeftEndsInsert, "ab" becomes "aZ", where insert would give "aZb". The prompt fills
// 11 columns, so the line starts at column 12 and a first tab types 4 blanks to reach 16. In
// TabOverwrites the cursor is on the b at column 13, so three blanks replace b, c and d.
INSTANTIATE_TEST_SUITE_P(
    Keys, LineEditing,
    ::testing::Values(
        EditCase{"Typing", {"1", "2", "3"}, "123"}, EditCase{"EmptyLine", {}, ""},
        EditCase{"Overwrite", {"a", "b", "c", kLeft, kLeft, "X"}, "aXc"},
        EditCase{"Insert", {"a", "b", "c", kLeft, kLeft, kInsert, "X", "Y"}, "aXYbc"},
        EditCase{
            "InsertToggledOff", {"a", "b", "c", kLeft, kLeft, kInsert, "X", kInsert, "Y"}, "aXYc"},
        EditCase{
            "RightEndsInsert", {"a", "b", "c", kLeft, kLeft, kInsert, "X", kRight, "Z"}, "aXbZ"},
        EditCase{"LeftEndsInsert", {"a", "b", kInsert, kLeft, "Z"}, "aZ"},
        EditCase{"EndEndsInsert", {"a", "b", kLeft, kInsert, kEnd, kLeft, "Z"}, "aZ"},
        EditCase{"EscEndsInsert", {"a", kInsert, kEsc, "b", "c", kLeft, "Z"}, "bZ"},
        EditCase{"CtrlEndEndsInsert", {"a", "b", kLeft, kInsert, kCtrlEnd, kLeft, "Z"}, "Z"},
        EditCase{"Backspace", {"a", "b", "c", "d", kLeft, kLeft, kBackspace}, "acd"},
        EditCase{"BackspaceAtStart", {"a", kLeft, kBackspace}, "a"},
        EditCase{"Delete", {"a", "b", "c", "d", kLeft, kLeft, kBackspace, kDelete}, "ad"},
        EditCase{"DeleteAtEnd", {"a", "b", kDelete}, "ab"},
        EditCase{"EscErases", {"a", "b", "c", kEsc, "9"}, "9"},
        EditCase{"CtrlEnd", {"a", "b", "c", "d", "e", "f", kLeft, kLeft, kLeft, kCtrlEnd}, "abc"},
        EditCase{"End", {"a", "b", "c", kLeft, kLeft, kEnd, "d"}, "abcd"},
        EditCase{"LeftStopsAtStart", {"a", kLeft, kLeft, "b"}, "b"},
        EditCase{"RightStopsAtEnd", {"a", kRight, kRight, "b"}, "ab"},
        EditCase{"TabToColumn16", {kTab, "1"}, "    1"},
        EditCase{"TabOverwrites",
                 {"a", "b", "c", "d", "e", "f", kLeft, kLeft, kLeft, kLeft, kLeft, kTab},
                 "a   ef"},
        EditCase{"ControlCharactersAreTyped", {"\x01", "\x7f"}, "\x01\x7f"},
        EditCase{"OtherExtendedKeysAreIgnored", {"a", extendedKey(kScanF1), extendedKey(73)}, "a"}),
    [](const auto& test) { return std::string(test.param.name); });

// The number of blanks is 8 - column % 8: column 12 gives 4, and column 8, already a multiple,
// gives a full 8.
TEST_F(LineEntryTest, TabTypesBlanksToTheNextMultipleOfEight) {
  struct {
    int startColumn;
    std::size_t blanks;
  } const cases[] = {{1, 7}, {7, 1}, {8, 8}, {12, 4}, {16, 8}, {79, 1}};
  for (const auto& c : cases) {
    host.keys = {kTab, kEnter};
    screen().setCursor(10, c.startColumn);
    EXPECT_EQ(readLine(program.display, ""), std::string(c.blanks, ' ')) << c.startColumn;
  }
}

// From column 80 the tab types 8 blanks, one in column 80 and seven on row 11, which leaves x at
// column 8.
TEST_F(LineEntryTest, TabFromTheLastColumnWrapsOntoTheNextRow) {
  host.keys = {kTab, "x", kEnter};
  screen().setCursor(10, 80);
  EXPECT_EQ(readLine(program.display, ""), "        x");
  EXPECT_EQ(rowText(screen(), 11), composeRow({{8, "x"}}));
}

// The row is filled with # first to show which cells get blanked. The four cells once used by
// "abcd" end up as e and three blanks, and the # signs from column 16 on stay.
TEST_F(LineEntryTest, DeletingBlanksTheCellsLeftBehind) {
  screen().setCursor(23, 1);
  screen().printText(std::string(40, '#'), false);
  enter({"a", "b", "c", "d", kLeft, kLeft, kDelete, kEsc, "e", kEnter});
  EXPECT_EQ(rowText(screen(), 23), composeRow({{1, std::string(40, '#')}, {1, "New Value: e   "}}));
}

TEST_F(LineEntryTest, TheLineHoldsAtMost255Characters) {
  std::vector<std::string> keys(255, "x");
  keys.insert(keys.end(), {"y", kEnter});
  EXPECT_EQ(enter(keys), std::string(255, 'x'));
  // Only the 256th character is refused, with a single beep.
  EXPECT_EQ(recorder.tones, kRefusalBeep);
}

TEST_F(LineEntryTest, AFullLineCanStillBeOverwrittenButNotInsertedInto) {
  std::vector<std::string> keys(255, "x");
  // The o replaces the last x without adding to the length, so it is accepted; the inserted i
  // would make 256 characters and is refused.
  keys.insert(keys.end(), {kLeft, "o", kLeft, kInsert, "i", kEnter});
  EXPECT_EQ(enter(keys), std::string(254, 'x') + "o");
  EXPECT_EQ(recorder.tones, kRefusalBeep);
}

TEST_F(LineEntryTest, TabStopsAtTheLimitWithOneBeep) {
  // With the prompt, 264 characters put the cursor at column 25 of a row, where a tab wants 7
  // blanks. Two fit below the limit, and the rest cause one beep together.
  std::vector<std::string> keys(253, "x");
  keys.insert(keys.end(), {kTab, kEnter});
  EXPECT_EQ(enter(keys), std::string(253, 'x') + "  ");
  EXPECT_EQ(recorder.tones, kRefusalBeep);
}

TEST_F(LineEntryTest, RefusedKeysBeepAndChangeNothing) {
  const std::string refused[] = {extendedKey(kScanHome),
                                 extendedKey(kScanUp),
                                 extendedKey(kScanDown),
                                 extendedKey(115),
                                 extendedKey(116),
                                 extendedKey(119),
                                 "\n"};
  for (const std::string& key : refused) {
    recorder.tones.clear();
    // The cursor stands on b when the refused key arrives, so c must replace b. Had the key moved
    // the cursor or changed the line, the result would differ.
    EXPECT_EQ(enter({"a", "b", kLeft, key, "c", kEnter}), "ac");
    EXPECT_EQ(recorder.tones, kRefusalBeep);
  }
}

TEST_F(LineEntryTest, CtrlCPrintsBreakAndEndsTheProgram) {
  try {
    enter({"4", "2", kLeft, kCtrlC, "9"});
    // Reached only if Ctrl-C fails to throw.
    FAIL() << "readLine returned";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.reason, ProgramEnd::Reason::Break);
  }
  EXPECT_EQ(rowText(screen(), 23), composeRow({{1, "New Value: 42"}}));
  // The break text goes on the row below the line, though the cursor stood inside "42", and the 9
  // is not taken.
  EXPECT_EQ(rowText(screen(), 24), composeRow({{1, "*Break*"}}));
}

TEST_F(LineEntryTest, TheEchoWrapsAndScrollsAndEnterGoesBelowTheLine) {
  screen().setCursor(22, 1);
  screen().printText("above", false);
  std::vector<std::string> keys;
  for (int i = 0; i < 75; ++i) keys.push_back(std::string(1, static_cast<char>('0' + i % 10)));
  // The 75th digit is removed again, so 74 digits are expected and its cell must be blank.
  keys.insert(keys.end(), {kBackspace, kEnter});
  host.keys.assign(keys.begin(), keys.end());
  screen().setCursor(24, 1);
  std::string typed;
  for (int i = 0; i < 74; ++i) typed += static_cast<char>('0' + i % 10);

  EXPECT_EQ(readLine(program.display, "New Value: "), typed);
  // Column 80 of row 24 scrolled the screen once while typing, ENTER once more.
  const std::string line = "New Value: " + typed;
  // Two scrolls moved this text from row 22 to 20, and moved the start of the line from 24 to 22.
  EXPECT_EQ(rowText(screen(), 20), composeRow({{1, "above"}}));
  EXPECT_EQ(rowText(screen(), 22), line.substr(0, 80));
  EXPECT_EQ(rowText(screen(), 23), composeRow({{1, line.substr(80)}}));
  EXPECT_EQ(rowText(screen(), 24), std::string(80, ' '));
  EXPECT_EQ(screen().cursorRow(), 24);
  EXPECT_EQ(screen().cursorColumn(), 1);
}

TEST_F(LineEntryTest, EditingAWrappedLineRedrawsBothRows) {
  std::vector<std::string> keys;
  for (int i = 0; i < 72; ++i) keys.push_back("a");
  // The prompt and 73 characters fill row 23 and four cells of row 24. Four steps left reach the
  // first of those cells, where X is inserted and pushes "aaab" to the right.
  keys.insert(keys.end(), {"b", kLeft, kLeft, kLeft, kLeft, kInsert, "X", kEnter});
  const std::string typed = enter(keys);
  EXPECT_EQ(typed, std::string(69, 'a') + "X" + "aaab");
  // ENTER below row 24 scrolled the line up by one row.
  EXPECT_EQ(rowText(screen(), 22), "New Value: " + std::string(69, 'a'));
  EXPECT_EQ(rowText(screen(), 23), composeRow({{1, "Xaaab"}}));
}

TEST_F(LineEntryTest, EchoUsesTheCurrentColour) {
  enter({"7", kEnter});
  EXPECT_EQ(colorAt(23, 1), 12);
  EXPECT_EQ(colorAt(23, 12), 12);
}

// Records whether the text cursor was visible at each wait for a key.
class CursorWatchingHost : public TestHost {
 public:
  std::vector<bool> visibleWhileWaiting;
  void present(const Screen& screen) override {
    // present runs while readLine waits, so this list grows by one entry per key awaited.
    visibleWhileWaiting.push_back(screen.cursorVisible());
  }
};

TEST(LineEntryCursor, IsShownWhileWaitingAndHiddenAfterEachKey) {
  // Uses its own host in place of the fixture's, and creates it before the Program that refers to
  // it.
  CursorWatchingHost host;
  Program program(host, ".");
  host.pushKeys({"1", extendedKey(kScanLeft), "\r"});
  EXPECT_EQ(readLine(program.display, "? "), "1");
  EXPECT_EQ(host.visibleWhileWaiting, (std::vector<bool>{true, true, true}));
  EXPECT_FALSE(program.display.screen.cursorVisible());
}

}  // namespace
}  // namespace z::test
