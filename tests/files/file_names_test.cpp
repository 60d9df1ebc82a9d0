/*
 * Checks how a drive number and a file number lead to a file, from the name through the path to
 * the commands that use both. A name is built first and fails only for a negative drive; the step
 * from name to path then refuses drives above 24 and names of any other form. The command tests
 * run saves and restores on a folder tree and watch the file number advance after each one,
 * whether or not it worked. The last test checks that the error locations telling these steps
 * apart do not collide.
 */
#include <gtest/gtest.h>

#include "files/drive_file_name.h"
#include "files/drive_storage.h"
#include "files/error_locations.h"
#include "files/file_commands.h"
#include "files/files.h"
#include "support/files_fixture.h"

namespace z::test {
namespace {

using files::buildDriveFileName;
using files::DriveFileName;

struct NameCase {
  i16 drive;
  i16 number;
  const char* extension;
  const char* fileName;  // behind the drive letter and colon
};

TEST(DriveFileName, IsZTheDigitsWithoutSignAndTheExtension) {
  // The sign is dropped, not the number changed, so -32768 gives Z32768 although no positive i16
  // has that value, and -7 and 7 share the name Z7. Drives 25 and 26 still get a name here; they
  // are refused only when it is turned into a path.
  const NameCase cases[] = {
      {0, 0, "PRM", "Z0.PRM"},  {1, 12, "PRM", "Z12.PRM"},        {0, -7, "PRM", "Z7.PRM"},
      {0, 0, "PIC", "Z0.PIC"},  {0, -32768, "PIC", "Z32768.PIC"}, {24, 32767, "PRM", "Z32767.PRM"},
      {25, 3, "PRM", "Z3.PRM"}, {26, 3, "PIC", "Z3.PIC"},
  };
  for (const NameCase& c : cases) {
    RecordingSink sink;
    const auto name = buildDriveFileName(sink, c.drive, c.number, c.extension, 599);
    ASSERT_TRUE(name) << c.fileName;
    EXPECT_EQ(name->drive, c.drive);
    EXPECT_EQ(name->fileName, c.fileName);
    EXPECT_TRUE(sink.errors.empty()) << c.fileName;
  }
}

TEST(DriveFileName, NegativeDriveRaisesIllegalFunctionCallAndGivesNoName) {
  for (const i16 drive : {i16{-1}, i16{-32768}}) {
    RecordingSink sink;
    EXPECT_FALSE(buildDriveFileName(sink, drive, 0, "PRM", 599));
    // The location is whatever the caller passed in, here 599, so each command can report the
    // failure as its own.
    EXPECT_EQ(sink.errors, (std::vector<RaisedError>{{kIllegalFunctionCall, 599}}));
  }
}

TEST(DrivePath, DrivesAToYAreFoldersUnderTheRoot) {
  const std::filesystem::path root = "/drives";
  EXPECT_EQ(files::drivePath(root, {0, "Z0.PRM"}), root / "A" / "Z0.PRM");
  EXPECT_EQ(files::drivePath(root, {1, "Z12.PIC"}), root / "B" / "Z12.PIC");
  EXPECT_EQ(files::drivePath(root, {24, "Z1.PRM"}), root / "Y" / "Z1.PRM");
}

TEST(DrivePath, NothingOutsideTheDriveFolders) {
  // Drive 25 would be the letter Z but is refused like 26 and -1. The other names are on a usable
  // drive and fail by their form alone: path separators, a leading dot, lower case or no text at
  // all.
  const DriveFileName refused[] = {
      {25, "Z0.PRM"}, {26, "Z0.PRM"},     {-1, "Z0.PRM"}, {0, "../Z0.PRM"}, {0, ".."},
      {0, ".Z0.PRM"}, {0, "Z0/../X.PRM"}, {0, "z0.prm"},  {0, ""},          {0, "/Z0.PRM"},
  };
  for (const DriveFileName& name : refused) {
    EXPECT_FALSE(files::drivePath("/drives", name)) << name.drive << " " << name.fileName;
  }
}

class FileNumbersTest : public FilesTest {};

TEST_F(FileNumbersTest, TwoSavesWriteSuccessiveFilesAndTheNumberShowsTwo) {
  saveParameters(program());
  saveParameters(program());
  savePicture(program());
  savePicture(program());
  EXPECT_EQ(treeUnder(root()),
            (std::set<std::string>{"A", "A/Z0.PRM", "A/Z1.PRM", "A/Z0.PIC", "A/Z1.PIC"}));
  EXPECT_EQ(params().prmFile, 2);
  EXPECT_EQ(params().picFile, 2);
  EXPECT_EQ(params().lastErrorCode, 0);
}

TEST_F(FileNumbersTest, NegativeFileNumberWritesItsDigits) {
  params().prmFile = -7;
  saveParameters(program());
  EXPECT_EQ(treeUnder(root()), (std::set<std::string>{"A", "A/Z7.PRM"}));
  // The number is advanced as a signed value, -7 to -6, so the next save would write Z6.PRM.
  EXPECT_EQ(params().prmFile, -6);
}

TEST_F(FileNumbersTest, DriveOneFileTwelveIsDriveB) {
  params().prmDisk = 1;
  params().prmFile = 12;
  params().picDisk = 1;
  params().picFile = 12;
  saveParameters(program());
  savePicture(program());
  EXPECT_EQ(treeUnder(root()), (std::set<std::string>{"B", "B/Z12.PRM", "B/Z12.PIC"}));
}

// Each command with the drive and number it uses, and what it records for an unusable drive.
struct Command {
  const char* name;
  void (*run)(Program&);
  // Pointers to members let one loop set the drive and number of every command, though each uses
  // its own pair of fields.
  i16 ParameterSet::*drive;
  i16 ParameterSet::*number;
  RaisedError afterNegativeDrive;  // the name fails with 5; then any read or write fails with 52
  RaisedError afterDrive25;        // the open fails with 52; then any read or write fails too
};

const Command kCommands[] = {
    {"save parameters",
     saveParameters,
     &ParameterSet::prmDisk,
     &ParameterSet::prmFile,
     {kBadFileNumber, files::saveParametersLine(30)},
     {kBadFileNumber, files::saveParametersLine(30)}},
    {"restore parameters",
     restoreParameters,
     &ParameterSet::restoreDisk,
     &ParameterSet::restoreFile,
     {kBadFileNumber, files::restoreParametersLine(30)},
     {kBadFileNumber, files::restoreParametersLine(30)}},
    {"save picture",
     savePicture,
     &ParameterSet::picDisk,
     &ParameterSet::picFile,
     {kIllegalFunctionCall, files::kSavePictureName},
     {kBadFileNumber, files::kSaveVideoImage}},
};

TEST_F(FileNumbersTest, UnusableDrivesTouchNoStorageAndTheNumberStillAdvances) {
  writeText(root() / "Z" / "Z5.PRM", "1,8\r\n9\r\n");  // drive 25 must stay unused
  const std::set<std::string> before = treeUnder(root());
  for (const Command& command : kCommands) {
    for (const i16 drive : {i16{-1}, i16{25}, i16{26}, i16{32767}}) {
      params().*command.drive = drive;
      // The largest i16, so that advancing the number must wrap round to -32768.
      params().*command.number = 32767;
      // Copies only the PatternFields part of the set, leaving out the file number and last error,
      // which are meant to change.
      const PatternFields fieldsBefore = params();
      command.run(program());
      SCOPED_TRACE(std::string(command.name) + " drive " + std::to_string(drive));
      EXPECT_EQ(params().*command.number, -32768);
      const RaisedError expected = drive < 0 ? command.afterNegativeDrive : command.afterDrive25;
      EXPECT_EQ((RaisedError{params().lastErrorCode, params().lastErrorLocation}), expected);
      EXPECT_EQ(static_cast<const PatternFields&>(params()), fieldsBefore);
      EXPECT_EQ(treeUnder(root()), before);
    }
  }
}

TEST_F(FileNumbersTest, NegativeDriveAndDrive25FailAtTheirSteps) {
  RecordingSink sink;
  files::DriveStorage storage(files::hostFileSystem(), root(), sink);
  // A negative drive already fails at the name and never reaches the storage; 25 and 26 are
  // refused by the storage, for reading and writing alike.
  ASSERT_FALSE(buildDriveFileName(sink, -1, 0, "PRM", files::kSaveParametersName));
  EXPECT_FALSE(storage.openForReading({25, "Z0.PRM"}, files::kRestoreParametersOpen));
  EXPECT_FALSE(storage.createReplacing({26, "Z0.PIC"}, files::FileAccess::PictureWriting,
                                       files::kSaveVideoImage));
  EXPECT_EQ(sink.errors,
            (std::vector<RaisedError>{{kIllegalFunctionCall, files::kSaveParametersName},
                                      {kBadFileNumber, files::kRestoreParametersOpen},
                                      {kBadFileNumber, files::kSaveVideoImage}}));
}

TEST(FileErrorLocations, AreDistinctAndWithinTheFilesHundred) {
  // A set drops duplicates, so the size is 7 + 2 * 30 = 67 only if no two locations are equal. It
  // is also sorted, so its first and last elements are the bounds of the range.
  std::set<i16> locations{files::kSaveParametersName,    files::kSaveParametersOpen,
                          files::kSaveParametersClose,   files::kRestoreParametersName,
                          files::kRestoreParametersOpen, files::kSavePictureName,
                          files::kSaveVideoImage};
  for (int line = 1; line <= 30; ++line) {
    locations.insert(files::saveParametersLine(line));
    locations.insert(files::restoreParametersLine(line));
  }
  EXPECT_EQ(locations.size(), 7u + 60u);
  EXPECT_GE(*locations.begin(), 500);
  EXPECT_LE(*locations.rbegin(), 599);
}

}  // namespace
}  // namespace z::test
