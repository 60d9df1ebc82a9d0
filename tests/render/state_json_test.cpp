/*
 * Checks the JSON text that stateJson makes of a Program, by string search rather than with a JSON
 * parser. One test compares the outermost keys with a fixed list on a fresh program; the other
 * writes telling values into the program, makes the text once and looks the values up in it. The
 * helpers lean on the layout: an outermost key stands behind two spaces, and its whole value,
 * nested arrays and objects included, follows on the same line. A change of spacing or line breaks
 * therefore fails these tests even if the JSON stays equivalent.
 */
#include "z-render/state_json.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "model/program.h"
#include "support/test_host.h"

namespace z::headless {
namespace {

// The keys of the outermost object, which stands one key a line.
std::vector<std::string> topLevelKeys(const std::string& json) {
  std::vector<std::string> keys;
  std::istringstream in(json);
  for (std::string line; std::getline(in, line);) {
    // The key starts at index 3, behind two spaces and a quote, and runs to the next quote: for dT
    // that quote is at index 5, so substr(3, 2) gives the name. A lone brace or a deeper indented
    // line does not match.
    if (line.starts_with("  \"")) keys.push_back(line.substr(3, line.find('"', 3) - 3));
  }
  return keys;
}

// The raw text of an outermost value. A string keeps its quotes, so it can be told from a number;
// an absent key gives a marker text that shows up in the failed comparison.
std::string valueOf(const std::string& json, const std::string& key) {
  // The newline and two spaces tie the match to the start of a line, so a key of the same name
  // nested in dots or lastPattern is not found instead.
  const std::string marker = "\n  \"" + key + "\": ";
  const std::size_t at = json.find(marker);
  if (at == std::string::npos) return "<missing>";
  const std::size_t start = at + marker.size();
  const std::size_t end = json.find('\n', start);
  // If no newline follows, end is npos and the length is larger than what is left, so substr stops
  // at the end of the text.
  std::string value = json.substr(start, end - start);
  if (value.ends_with(",")) value.pop_back();
  return value;
}

std::size_t count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++n;
  }
  return n;
}

class StateJson : public ::testing::Test {
 protected:
  // The host must stand before the program, which is built from it: members are constructed in
  // this order and destroyed in reverse.
  test::TestHost host;
  Program program{host, "."};
};

TEST_F(StateJson, HasEveryKeyInTheAgreedOrder) {
  const std::vector<std::string> expected = {"generationsOnScreen",
                                             "drawingMode",
                                             "transferType",
                                             "colorStrategy",
                                             "baseColor",
                                             "symmetries",
                                             "symmetryCoupling",
                                             "dT",
                                             "eightfoldPathBug",
                                             "startupBug",
                                             "erasingBug",
                                             "boredomThreshold",
                                             "boredomRho",
                                             "backgroundFluidity",
                                             "paletteFluidity",
                                             "patternAge",
                                             "numberOfPalettes",
                                             "restoreDisk",
                                             "restoreFile",
                                             "picDisk",
                                             "picFile",
                                             "prmDisk",
                                             "prmFile",
                                             "lastErrorCode",
                                             "lastErrorLocation",
                                             "autoRun",
                                             "keepGenerations",
                                             "singleColorMode",
                                             "frozen",
                                             "backgroundColor",
                                             "palette",
                                             "thirdPaletteActive",
                                             "seed",
                                             "areaMinX",
                                             "areaMinY",
                                             "areaMaxX",
                                             "areaMaxY",
                                             "areaOffsetX",
                                             "areaOffsetY",
                                             "dots",
                                             "lastPattern",
                                             "patternTime",
                                             "currentSlot",
                                             "generationRing",
                                             "parametricU",
                                             "parametricV",
                                             "rndState",
                                             "stepsRun",
                                             "patternsStarted",
                                             "patternStartStep",
                                             "screenMode",
                                             "editorScreen",
                                             "cursorRow",
                                             "cursorColumn"};
  // Comparing whole vectors catches a missing, an added and a moved key alike.
  EXPECT_EQ(topLevelKeys(stateJson(program)), expected);
}

TEST_F(StateJson, WritesTheProgramsValues) {
  ParameterSet& p = program.params;
  // The lowest value of a signed 16-bit number.
  program.run.seed = -32768;
  // Not exact in binary: written with nine significant digits, enough to read the same float back,
  // it becomes 0.0500000007.
  p.dT = 0.05f;
  p.areaMaxX = 198;
  p.dot(2).gliderK = {0.25f, -1.5f};
  p.dot(2).gliderM3 = {4, -7};
  p.lastPattern.drawingMode = 6;
  // This array counts from 0, while dot() counts from 1, so this is the second dot.
  p.lastPattern.dots[1].walkLength = 33;
  program.dot(1).curX = 159;
  program.dot(2).prevY = kNoPreviousPoint;
  program.ring.currentSlot = 17;
  // The last of the 40 slots, so its record must close the generationRing array below.
  program.ring.slot(40) = {3, 1, 2, 3, 4, 2};
  // JSON has no number for infinity, so the value is expected as a string.
  program.patternTime = std::numeric_limits<float>::infinity();
  program.parametricU = 1.0f / 3.0f;
  program.display.random.setState(0xABCDEF);
  // More than 32 bits hold (4294967295 at most), so a narrowed counter would show.
  program.stepsRun = 5000000000;
  program.patternsStarted = 12;
  program.editor.editorScreen = -1;
  program.editor.cursorRow = 23;
  program.editor.cursorColumn = 1;

  const std::string json = stateJson(program);
  EXPECT_EQ(valueOf(json, "seed"), "-32768");
  EXPECT_EQ(valueOf(json, "dT"), "0.0500000007");
  EXPECT_EQ(valueOf(json, "areaMaxX"), "198");
  EXPECT_EQ(valueOf(json, "patternTime"), "\"inf\"");
  EXPECT_EQ(valueOf(json, "parametricU"), "0.333333343");
  EXPECT_EQ(valueOf(json, "currentSlot"), "17");
  EXPECT_EQ(valueOf(json, "rndState"), "11259375");
  EXPECT_EQ(valueOf(json, "stepsRun"), "5000000000");
  EXPECT_EQ(valueOf(json, "patternsStarted"), "12");
  EXPECT_EQ(valueOf(json, "screenMode"), "0");
  EXPECT_EQ(valueOf(json, "editorScreen"), "-1");
  EXPECT_EQ(valueOf(json, "cursorRow"), "23");
  EXPECT_EQ(valueOf(json, "cursorColumn"), "1");

  const std::string dots = valueOf(json, "dots");
  EXPECT_EQ(count(dots, "\"dotType\""), 2u);
  EXPECT_NE(dots.find("\"gliderK\": {\"x\": 0.25, \"y\": -1.5}"), std::string::npos);
  EXPECT_NE(dots.find("\"gliderM3\": {\"x\": 4, \"y\": -7}"), std::string::npos);
  EXPECT_NE(dots.find("\"curX\": 159"), std::string::npos);
  // The closing brace and bracket pin this to the last field of the last dot, the one changed
  // above.
  EXPECT_NE(dots.find("\"prevY\": -999}]"), std::string::npos);

  const std::string last = valueOf(json, "lastPattern");
  EXPECT_TRUE(last.starts_with("{\"generationsOnScreen\": 0, \"drawingMode\": 6,")) << last;
  EXPECT_EQ(count(last, "\"dotType\""), 2u);
  EXPECT_NE(last.find("\"walkLength\": 33"), std::string::npos);
  // The dots of lastPattern carry parameters such as walkLength but not the running position,
  // which the outermost dots do have.
  EXPECT_EQ(last.find("curX"), std::string::npos);

  const std::string ring = valueOf(json, "generationRing");
  // Unused slots are written too: one was filled here, yet all 40 appear.
  EXPECT_EQ(count(ring, "\"mode\""), 40u);
  EXPECT_TRUE(
      ring.ends_with("{\"mode\": 3, \"x1\": 1, \"y1\": 2, \"x2\": 3, \"y2\": 4, \"color\": 2}]"))
      << ring;
}

}  // namespace
}  // namespace z::headless
