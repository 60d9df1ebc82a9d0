/*
 * Checks what a restore puts into the parameter set from whole, short, damaged and missing files.
 * The fixture tests write a file and run the full command, after which only the last error can be
 * seen. The line tests call the step for a single line with a reader over text in memory and a
 * recording sink, which shows each error and where reading goes on. One reader serves successive
 * lines and keeps its position between them, so the lines have to be read in order.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "display/screen.h"
#include "file_fields.h"
#include "files/drive_storage.h"
#include "files/error_locations.h"
#include "files/files.h"
#include "files/parameter_lines.h"
#include "files/parameter_reader.h"
#include "sample_parameters.h"
#include "support/files_fixture.h"
#include "support/memory_input_file.h"

namespace z::test {
namespace {

using files::FileHeader;
using files::lineFields;

ParameterSet sampleParameters() {
  ParameterSet p;
  fillSampleParameters(p);
  return p;
}

// Every integer field a different value across the range, every real a different
// magnitude from the largest that a file can hold down.
ParameterSet extremeParameters() {
  ParameterSet p;
  FileHeader header;
  // Steps of 16383 with wraparound give -32768, -16385, -2, 16381, 32764, -16389 and so on. The
  // step is odd, so no value returns before all 65536 have been used.
  i16 integer = -32768;
  float real = -1.7e38f;  // the largest magnitude a file can hold
  for (int line = 2; line <= 30; ++line) {
    for (const FieldRef& slot : lineFields(p, header, line)) {
      // A slot holds a pointer to either an integer or a real field, and get_if returns a pointer
      // to that pointer, hence the double dereference.
      if (i16* const* field = std::get_if<i16*>(&slot)) {
        **field = integer;
        integer = wrappingAdd(integer, 16383);
      } else {
        *std::get<float*>(slot) = real;
        // Flips the sign and shrinks the magnitude each time: -1.7e38, then about 6.3e37, then
        // about -2.3e37.
        real = real * -0.37f;
      }
    }
  }
  return p;
}

class ParameterRestoreTest : public FilesTest {
 protected:
  ParameterRestoreTest() { program().display.screen.setScreenMode(kGraphicsMode); }

  // Leaves restoreDisk alone, so the text is found only while that is 0, the drive of folder A.
  void restoreText(const std::string& text, i16 file = 0) {
    writeText(root() / "A" / ("Z" + std::to_string(file) + ".PRM"), text);
    params().restoreFile = file;
    restoreParameters(program());
  }
  RaisedError lastError() { return {params().lastErrorCode, params().lastErrorLocation}; }
};

TEST_F(ParameterRestoreTest, RoundTripGivesIntegersExactlyAndRealsToSevenDigits) {
  for (const ParameterSet& original : {sampleParameters(), extremeParameters()}) {
    params() = original;
    params().prmFile = 0;
    saveParameters(program());
    // Wipes the set, so that whatever matches afterwards must have come from the file.
    params() = ParameterSet{};
    params().restoreFile = 0;
    restoreParameters(program());
    // Compared as text because the file holds reals to seven digits; an exact comparison could
    // fail on the bits beyond them.
    EXPECT_EQ(fileFieldTexts(params()), fileFieldTexts(original));
    EXPECT_EQ(params().restoreFile, 1);
    EXPECT_EQ(params().lastErrorCode, 0);
  }
}

TEST_F(ParameterRestoreTest, StoresTheFileFieldsAndNothingElse) {
  // These values lie outside the fields of the file and differ from their defaults, so a restore
  // that reset or overwrote any of them would show.
  params().patternAge = 77;
  params().backgroundFluidity = 0.5f;
  params().paletteFluidity = 0.25f;
  params().numberOfPalettes = 3;
  params().picFile = 9;
  params().prmFile = 4;
  run().backgroundColor = 6;
  params().lastPattern.drawingMode = 5;
  program().dot(1).curX = 20;
  program().patternTime = 3.5f;
  restoreText(sampleText() + "\x1A");
  EXPECT_EQ(fileFieldTexts(params()), fileFieldTexts(sampleParameters()));
  EXPECT_EQ(params().restoreFile, 1);
  EXPECT_EQ(params().patternAge, 77);
  EXPECT_EQ(params().backgroundFluidity, 0.5f);
  EXPECT_EQ(params().paletteFluidity, 0.25f);
  EXPECT_EQ(params().numberOfPalettes, 3);
  EXPECT_EQ(params().picFile, 9);
  EXPECT_EQ(params().prmFile, 4);
  EXPECT_EQ(run().backgroundColor, 6);
  // The restore changes the current drawing mode but must not touch the remembered pattern, which
  // still has only the 5 set above.
  EXPECT_EQ(params().lastPattern, PatternFields{.drawingMode = 5});
  EXPECT_EQ(program().dot(1).curX, 20);
  EXPECT_EQ(program().patternTime, 3.5f);
}

TEST_F(ParameterRestoreTest, JoinedLinesReadTheSame) {
  std::string joined;
  // Puts commas where the line ends were. Values are taken one after another, so a comma separates
  // them as well as a line end does.
  for (const char* line : kSampleLines) joined += std::string(joined.empty() ? "" : ",") + line;
  for (const std::string& text : {joined, joined + "\r\n\x1A", "  " + joined}) {
    params() = ParameterSet{};
    restoreText(text);
    EXPECT_EQ(fileFieldTexts(params()), fileFieldTexts(sampleParameters()));
    EXPECT_EQ(params().lastErrorCode, 0);
  }
}

TEST_F(ParameterRestoreTest, ShortFileStoresItsLinesAndTheRestKeepOldValues) {
  ParameterSet old;
  old.symmetryCoupling = 9;
  old.dot(1).dotType = 7;
  old.dot(2).centerOffset = 2.5f;
  params() = old;
  restoreText(sampleText(12) + "\x1A" + sampleText());
  EXPECT_EQ(params().generationsOnScreen, 20);
  EXPECT_EQ(params().boredomRho, 0.05f);
  EXPECT_EQ(params().symmetryCoupling, 9);
  EXPECT_EQ(params().dot(1).dotType, 7);
  EXPECT_EQ(params().dot(2).centerOffset, 2.5f);
  EXPECT_EQ(lastError(), (RaisedError{kInputPastEnd, files::restoreParametersLine(30)}));
}

TEST(ParameterLineStep, EachLineAfterTheEndFailsWithInputPastEnd) {
  ParameterSet params;
  FileHeader header;
  MemoryInputFile file(sampleText(12));
  files::ValueReader reader(file);
  RecordingSink sink;
  for (int line = 1; line <= 30; ++line) {
    files::readParameterLine(params, header, &reader, line, sink);
  }
  std::vector<RaisedError> expected;
  // Running out of input does not stop the steps: 18 errors, one for each line from 13 to 30.
  for (int line = 13; line <= 30; ++line) {
    expected.push_back({kInputPastEnd, files::restoreParametersLine(line)});
  }
  EXPECT_EQ(sink.errors, expected);
}

// A null reader stands for a file that could not be opened. Each line then fails by itself and
// stores nothing.
TEST(ParameterLineStep, WithoutAnOpenFileEachLineFailsWithBadFileNumber) {
  ParameterSet params;
  const ParameterSet before = params;
  FileHeader header;
  RecordingSink sink;
  for (int line = 1; line <= 30; ++line) {
    files::readParameterLine(params, header, nullptr, line, sink);
    ASSERT_EQ(sink.errors.back(),
              (RaisedError{kBadFileNumber, files::restoreParametersLine(line)}));
  }
  EXPECT_EQ(sink.errors.size(), 30u);
  EXPECT_EQ(static_cast<const PatternFields&>(params), before);
}

TEST(ParameterLineStep, AFailingValueStoresNoneOfItsLine) {
  // Line 19 holds four integers; the third overflows.
  ParameterSet params;
  params.dot(1).headingX = 5;
  FileHeader header;
  MemoryInputFile file(std::string("1,2,40000,4,7,8\r\n"));
  files::ValueReader reader(file);
  RecordingSink sink;
  files::readParameterLine(params, header, &reader, 19, sink);
  EXPECT_EQ(sink.errors, (std::vector<RaisedError>{{kOverflow, files::restoreParametersLine(19)}}));
  // The 1 and 2 in front of the failing value were valid, yet neither was stored: a line's fields
  // are set only once all its values have been read.
  EXPECT_EQ(params.dot(1).headingX, 5);
  EXPECT_EQ(params.dot(2).headingX, 0);
  // The step stopped at the failing value: the next line reads on from there.
  files::readParameterLine(params, header, &reader, 14, sink);
  EXPECT_EQ(params.dot(1).dotType, 4);
  EXPECT_EQ(params.dot(2).dotType, 7);
}

struct ValueCase {
  const char* text;
  int line;        // a line with one value
  float expected;  // read back from the field
  std::int16_t error;
};

TEST(ParameterLineStep, ValuesAreConvertedForTheirFields) {
  // Halves round away from zero, and the range is checked after rounding: 32767.4 becomes 32767
  // and fits, 32767.5 would be 32768 and overflows. Text that is no number counts as 0, and digits
  // before other text still count. &HFFFF is read as 16 bits, giving -1. A real too small to hold
  // becomes 0, while one too large is an error.
  const ValueCase cases[] = {
      {"2.5", 2, 3, 0},
      {"-2.5", 2, -3, 0},
      {"32767.4", 2, 32767, 0},
      {"-32768", 2, -32768, 0},
      {"32767.5", 2, 99, kOverflow},
      {"-32768.5", 2, 99, kOverflow},
      {"1E+39", 12, 99, kOverflow},
      {"abc", 2, 0, 0},
      {"abc", 12, 0, 0},
      {"12abc", 2, 12, 0},
      {"", 2, 0, 0},
      {".05", 12, 0.05f, 0},
      {"&HFFFF", 2, -1, 0},
      {"1E-60", 12, 0, 0},
      {"-1.5", 12, -1.5f, 0},
  };
  for (const ValueCase& c : cases) {
    ParameterSet params;
    // Both fields start at 99, the value expected wherever an overflow must leave the field
    // unchanged.
    params.generationsOnScreen = 99;
    params.boredomRho = 99;
    FileHeader header;
    MemoryInputFile file(std::string(c.text) + "\r\n");
    files::ValueReader reader(file);
    RecordingSink sink;
    files::readParameterLine(params, header, &reader, c.line, sink);
    const float stored =
        c.line == 2 ? static_cast<float>(params.generationsOnScreen) : params.boredomRho;
    EXPECT_EQ(stored, c.expected) << c.text;
    if (c.error == 0) {
      EXPECT_TRUE(sink.errors.empty()) << c.text;
    } else {
      EXPECT_EQ(sink.errors,
                (std::vector<RaisedError>{{c.error, files::restoreParametersLine(c.line)}}))
          << c.text;
    }
  }
}

TEST_F(ParameterRestoreTest, DamagedLinesStoreZero) {
  // An unreadable value becomes 0 without an error and uses up only its own place, so the fields
  // of the undamaged lines still get their sample values.
  restoreText(sampleTextWith({{3, "?"}, {12, "x.05"}, {14, "two,-"}}));
  EXPECT_EQ(params().drawingMode, 0);
  EXPECT_EQ(params().boredomRho, 0.0f);
  EXPECT_EQ(params().dot(1).dotType, 0);
  EXPECT_EQ(params().dot(2).dotType, 0);
  EXPECT_EQ(params().transferType, 2);
  EXPECT_EQ(params().dot(2).centerOffset, 32767.0f);
  EXPECT_EQ(params().lastErrorCode, 0);
}

TEST_F(ParameterRestoreTest, HeaderWithOtherNumbersIsAccepted) {
  // The two numbers on the first line are read to move past them but are not compared with
  // anything.
  restoreText(sampleTextWith({{1, "-5,12345"}}));
  EXPECT_EQ(fileFieldTexts(params()), fileFieldTexts(sampleParameters()));
  EXPECT_EQ(params().lastErrorCode, 0);
}

TEST_F(ParameterRestoreTest, MissingFileOrDriveFolderChangesNoFieldButEndsTheRestore) {
  // On drive 0 the folder exists but holds only Z1.PRM while Z0.PRM is asked for; on drive 1 the
  // folder itself is missing.
  for (const i16 drive : {i16{0}, i16{1}}) {
    if (drive == 0) writeText(root() / "A" / "Z1.PRM", sampleText());
    params().restoreDisk = drive;
    params().restoreFile = 0;
    const auto before = fileFieldValues(params());
    restoreParameters(program());
    EXPECT_EQ(fileFieldValues(params()), before);
    EXPECT_EQ(params().restoreFile, 1);
    EXPECT_EQ(lastError(), (RaisedError{kBadFileNumber, files::restoreParametersLine(30)}));
  }
}

// Shows the error of the open itself, which a full restore hides. A missing folder counts as a
// missing file when reading, unlike a plain file in the folder's place, which makes the drive not
// ready.
TEST(DriveStorageOpen, MissingFileOrFolderIsFileNotFound) {
  const std::filesystem::path root = std::filesystem::temp_directory_path() / "z-no-such-root";
  RecordingSink sink;
  files::DriveStorage storage(files::hostFileSystem(), root, sink);
  EXPECT_FALSE(storage.openForReading({0, "Z0.PRM"}, files::kRestoreParametersOpen));
  EXPECT_EQ(sink.errors,
            (std::vector<RaisedError>{{kFileNotFound, files::kRestoreParametersOpen}}));
}

}  // namespace
}  // namespace z::test
