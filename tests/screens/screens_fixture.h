#pragma once
// A program on a test host for the text screens: keys from a script, every tone recorded,
// and the text screen read back row by row.
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "display/keyboard.h"
#include "display/program_end.h"
#include "display/sound.h"
#include "model/program.h"
#include "screens/screens.h"
#include "support/test_host.h"

namespace z::test {

struct Tone {
  int frequency;
  float ticks;
  bool operator==(const Tone&) const = default;
};

class ToneRecorder : public SoundListener {
 public:
  std::vector<Tone> tones;
  void onTone(int frequency, float ticks) override { tones.push_back({frequency, ticks}); }
  void onTune(std::string_view) override {}
};

inline const std::string kEnter = "\r";
inline const std::string kEsc = "\x1b";
inline const std::string kBackspace = "\b";
inline const std::string kTab = "\t";
inline const std::string kCtrlC = "\x03";
inline const std::string kUp = extendedKey(kScanUp);
inline const std::string kDown = extendedKey(kScanDown);
inline const std::string kLeft = extendedKey(kScanLeft);
inline const std::string kRight = extendedKey(kScanRight);
inline const std::string kInsert = extendedKey(kScanInsert);
inline const std::string kDelete = extendedKey(kScanDelete);
inline const std::string kEnd = extendedKey(kScanEnd);
inline const std::string kCtrlEnd = extendedKey(kScanCtrlEnd);

// The refusal beep of the line entry.
inline const std::vector<Tone> kRefusalBeep{{1000, 1.0f}, {500, 1.0f}};

// Row `row` of the text screen as 80 characters.
inline std::string rowText(const Screen& screen, int row) {
  std::string text;
  for (int column = 1; column <= kTextColumns; ++column) {
    text += static_cast<char>(screen.cell(row, column).character);
  }
  return text;
}

// An 80-character row with each text placed at its column (1-based), later ones on top.
inline std::string composeRow(std::initializer_list<std::pair<int, std::string_view>> pieces) {
  std::string row(kTextColumns, ' ');
  for (const auto& [column, text] : pieces) {
    row.replace(static_cast<std::size_t>(column - 1), text.size(), text);
  }
  return row;
}

inline const std::string kFooterRow21 =
    composeRow({{13, "Hit Tab for the next screen, or use arrow keys to move"}});
inline const std::string kFooterRow22 =
    composeRow({{19, "cursor, ENTER to select.   ESC to return."}});

class ScreensTest : public ::testing::Test {
 protected:
  ScreensTest() { program.display.sound.setListener(&recorder); }

  Screen& screen() { return program.display.screen; }
  ParameterSet& params() { return program.params; }
  RunState& run() { return program.run; }

  // Runs the editor on the keys given; the script's end stops it while it waits for a key.
  void runEditorUntilKeysRunOut(std::initializer_list<std::string> keys) {
    host.pushKeys(keys);
    try {
      runParameterEditor(program);
      FAIL() << "the editor returned";
    } catch (const ProgramEnd& end) {
      EXPECT_EQ(end.reason, ProgramEnd::Reason::ScriptExhausted);
    }
  }

  // Every row 1..23 as expected: the rows named in `rows`, all others blank.
  void expectRows(const std::map<int, std::string>& rows) {
    for (int row = 1; row <= 23; ++row) {
      const auto found = rows.find(row);
      const std::string expected =
          found == rows.end() ? std::string(kTextColumns, ' ') : found->second;
      EXPECT_EQ(rowText(screen(), row), expected) << "row " << row;
    }
  }

  int colorAt(int row, int column) { return screen().cell(row, column).color; }

  TestHost host;
  Program program{host, "."};
  ToneRecorder recorder;
};

}  // namespace z::test
