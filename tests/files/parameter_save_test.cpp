/*
 * These tests save parameters with saveParameters and read the resulting Z0.PRM back from folder
 * A, as raw bytes or as text. The fixture's constructor fills the program's parameters with the
 * sample set, so a test that needs other contents has to overwrite them before it saves. The
 * checks cover the length in 128-byte records, the end marker, creation of folders, replacement of
 * an older file and what a save leaves alone in memory.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "files/files.h"
#include "sample_parameters.h"
#include "support/files_fixture.h"

namespace z::test {
namespace {

class ParameterSaveTest : public FilesTest {
 protected:
  ParameterSaveTest() { fillSampleParameters(params()); }
  std::vector<std::uint8_t> saved(const char* name = "Z0.PRM") {
    return readBytes(root() / "A" / name);
  }
};

TEST_F(ParameterSaveTest, WritesThirtyLinesEndMarkerAndWholeRecords) {
  saveParameters(program());
  const std::vector<std::uint8_t> bytes = saved();
  const std::string text = sampleText();
  // One byte is added for the marker and the sum is rounded up to a multiple of 128. Text of 255
  // bytes gives 383 / 128 = 2 records, or 256 bytes; text of 256 bytes gives 384 / 128 = 3
  // records, or 384 bytes.
  ASSERT_EQ(bytes.size(), (text.size() + 1 + 127) / 128 * 128);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + static_cast<long>(text.size())), text);
  // The end marker, and the fill behind it, which repeats the marker.
  for (std::size_t i = text.size(); i < bytes.size(); ++i) EXPECT_EQ(bytes[i], 0x1A) << i;
  EXPECT_EQ(params().lastErrorCode, 0);
}

TEST_F(ParameterSaveTest, AMissingDriveRootIsCreatedOnTheFirstSave) {
  // A data folder never used before, two levels deep.
  const std::filesystem::path fresh = root() / "data" / "z";
  TestHost host;
  // This program has its own parameters, so the sample set the fixture loaded does not reach it
  // and has to be filled in again.
  Program fresher(host, fresh);
  fillSampleParameters(fresher.params);
  saveParameters(fresher);
  EXPECT_EQ(fresher.params.lastErrorCode, 0);
  EXPECT_EQ(readText(fresh / "A" / "Z0.PRM").substr(0, 5), "1,8\r\n");
}

TEST_F(ParameterSaveTest, HeaderIsAlwaysOneAndEight) {
  ParameterSet& p = params();
  // Default values replace the sample set, so the header cannot come from what the constructor
  // filled in.
  p = ParameterSet{};
  saveParameters(program());
  const std::string text = readText(root() / "A" / "Z0.PRM");
  EXPECT_EQ(text.substr(0, 5), "1,8\r\n");
}

TEST_F(ParameterSaveTest, TheEndMarkerStartsANewRecordOnlyWhenTheLastIsFull) {
  // All fields 0 make 160 bytes of lines; eight reals of 12 characters, a walk length of
  // -32768 and two values of 10 add 95, so the lines fill 255 bytes and the marker the 256th.
  struct Case {
    i16 secondDotType;
    std::size_t linesLength;
    std::size_t fileLength;
  };
  // The second case turns one more 0 into 10, which adds a single character. The marker then
  // becomes byte 257 and needs a third record.
  for (const Case& c : {Case{0, 255, 256}, Case{10, 256, 384}}) {
    params() = ParameterSet{};
    for (DotParams& dot : params().dots) {
      // Each real grows from 1 character to 12, so eight of them add 88. The walk length of -32768
      // adds 5 and the two values of 10 add 1 each, which makes the 95.
      dot.gliderA1 = {12345678.0f, 12345678.0f};
      dot.gliderA2 = {12345678.0f, 12345678.0f};
    }
    params().dot(1).walkLength = -32768;
    params().dot(2).walkLength = 10;
    params().dot(1).dotType = 10;
    params().dot(2).dotType = c.secondDotType;
    saveParameters(program());
    const std::vector<std::uint8_t> bytes = saved();
    const auto marker = std::find(bytes.begin(), bytes.end(), 0x1A);
    EXPECT_EQ(static_cast<std::size_t>(marker - bytes.begin()), c.linesLength);
    EXPECT_EQ(bytes.size(), c.fileLength);
    params().prmFile = 0;
  }
}

TEST_F(ParameterSaveTest, ReplacesAnExistingFileWithoutLeftovers) {
  writeText(root() / "A" / "Z0.PRM", std::string(5000, 'x'));
  saveParameters(program());
  const std::vector<std::uint8_t> bytes = saved();
  const std::string text = sampleText();
  ASSERT_GE(bytes.size(), text.size());
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + static_cast<long>(text.size())), text);
  // The older file is longer than the new one, so a write over its start alone would keep the
  // length of 5000 and fail here.
  EXPECT_LT(bytes.size(), 5000u);
  // The older file was not this run's: it is kept, and the temporary is gone.
  EXPECT_EQ(treeUnder(root()), (std::set<std::string>{"A", "A/Z0.PRM", "A/Z0.PRM.~1~"}));
  EXPECT_EQ(readText(root() / "A" / "Z0.PRM.~1~"), std::string(5000, 'x'));
}

TEST_F(ParameterSaveTest, ScreenAndOtherFieldsAreNotTouched) {
  program().display.screen.setScreenMode(kGraphicsMode);
  program().display.screen.setPixel(10, 10, 2);
  const ParameterSet before = params();
  saveParameters(program());
  EXPECT_EQ(program().display.screen.pixel(10, 10), 2);
  ParameterSet after = params();
  // The file number is the one field excused from the comparison, so its old value is put back
  // first. The cast below then compares only the PatternFields part, and boredomRho is compared on
  // its own.
  after.prmFile = before.prmFile;
  EXPECT_EQ(static_cast<const PatternFields&>(after), before);
  EXPECT_EQ(after.boredomRho, before.boredomRho);
}

}  // namespace
}  // namespace z::test
