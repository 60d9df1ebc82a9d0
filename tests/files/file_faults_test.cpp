// Storage failures: injected through the file system seam, and on real file systems mounted
// for the test (a full one and a read-only one) where the test may mount.
#include <gtest/gtest.h>

#include <cerrno>

#include "files/drive_storage.h"
#include "files/error_locations.h"
#include "files/file_commands.h"
#include "files/file_error_codes.h"
#include "files/files.h"
#include "files/record_writer.h"
#include "sample_parameters.h"
#include "support/files_fixture.h"
#include "support/mounted_tmpfs.h"

namespace z::test {
namespace {

using files::FileAccess;

// One errno value with the program code expected for it in each of the three kinds of access. The
// kinds need separate columns because the same failure can mean different things: ENOENT on a read
// is a missing file, while on a write, where the file need not exist yet, it means the disk is not
// ready.
struct CodeCase {
  int error;
  std::int16_t reading, parameterWriting, pictureWriting;
};

// The mapping is checked alone, with no storage involved; the later tests rely on it when they
// inject an errno and expect a code. EACCES shows the split between reading and writing (media
// error against write protect), and EIO is the row where the two kinds of writing differ.
TEST(FileErrorCodes, StorageFailuresBecomeTheProgramsCodes) {
  const CodeCase cases[] = {
      {ENOENT, kFileNotFound, kDiskNotReady, kDiskNotReady},
      {EISDIR, kFileNotFound, kDiskMediaError, kDiskMediaError},
      {ENOTDIR, kDiskNotReady, kDiskNotReady, kDiskNotReady},
      {ENOSPC, kDiskFull, kDiskFull, kDiskFull},
      {EDQUOT, kDiskFull, kDiskFull, kDiskFull},
      {EROFS, kDiskWriteProtect, kDiskWriteProtect, kDiskWriteProtect},
      {EACCES, kDiskMediaError, kDiskWriteProtect, kDiskWriteProtect},
      {EPERM, kDiskMediaError, kDiskWriteProtect, kDiskWriteProtect},
      {EMFILE, kTooManyFiles, kTooManyFiles, kTooManyFiles},
      {ENFILE, kTooManyFiles, kTooManyFiles, kTooManyFiles},
      {ENAMETOOLONG, kBadFileName, kBadFileName, kBadFileName},
      {EINVAL, kBadFileName, kBadFileName, kBadFileName},
      {EIO, kDiskMediaError, kDiskMediaError, kDeviceIoError},
      {EXDEV, kDiskMediaError, kDiskMediaError, kDiskMediaError},
  };
  // The errno is streamed into each message because the checks share one loop, and a failure would
  // otherwise not tell which row it came from.
  for (const CodeCase& c : cases) {
    const std::error_code error = errnoCode(c.error);
    EXPECT_EQ(files::fileErrorCode(error, FileAccess::Reading), c.reading) << c.error;
    EXPECT_EQ(files::fileErrorCode(error, FileAccess::ParameterWriting), c.parameterWriting)
        << c.error;
    EXPECT_EQ(files::fileErrorCode(error, FileAccess::PictureWriting), c.pictureWriting) << c.error;
  }
}

// Every test starts with a Z0.PRM and a Z0.PIC on drive A whose text no save could produce. A save
// that fails must leave both as they were, so a test runs saveBoth with an injected fault and then
// calls expectOldFilesIntact.
class FileFaultsTest : public FilesTest {
 protected:
  FileFaultsTest() {
    fillSampleParameters(params());
    writeText(oldParameters(), "old parameters");
    writeText(oldPicture(), "old picture");
  }
  std::filesystem::path oldParameters() const { return root() / "A" / "Z0.PRM"; }
  std::filesystem::path oldPicture() const { return root() / "A" / "Z0.PIC"; }

  // Saves both files again over the old ones through `fileSystem`.
  void saveBoth(files::FileSystem& fileSystem) {
    // A save advances its file number even when it fails, so without this reset a second call
    // would aim at Z1 and the old files would not be at stake.
    params().prmFile = 0;
    params().picFile = 0;
    files::saveParameters(program(), fileSystem);
    // Both saves record into the same two fields of the parameter set, so the first outcome has to
    // be copied before the picture save runs.
    parameterError = {params().lastErrorCode, params().lastErrorLocation};
    files::savePicture(program(), fileSystem);
    pictureError = {params().lastErrorCode, params().lastErrorLocation};
  }
  // Nothing lost and nothing left over.
  void expectOldFilesIntact() {
    EXPECT_EQ(readText(oldParameters()), "old parameters");
    EXPECT_EQ(readText(oldPicture()), "old picture");
    // The whole tree is compared, not just the two files, so a leftover temporary file or a
    // numbered backup also fails the test.
    EXPECT_EQ(treeUnder(root()), (std::set<std::string>{"A", "A/Z0.PRM", "A/Z0.PIC"}));
  }

  // Every step of a parameter save, run through a recording sink.
  std::vector<RaisedError> parameterSaveSteps(files::FileSystem& fileSystem) {
    // The parameter set keeps only the latest error. This sink keeps them all in order, which
    // makes the errors hidden behind the last one visible.
    RecordingSink sink;
    files::DriveStorage storage(fileSystem, root(), sink);
    files::RecordWriter writer(storage, FileAccess::ParameterWriting);
    // The result of the open is not looked at, and the lines and the close follow in any case: a
    // failed step does not end a save, and each later step may raise an error of its own.
    writer.open({0, "Z0.PRM"}, files::kSaveParametersOpen);
    for (int line = 1; line <= 30; ++line) writer.write("1\r\n", files::saveParametersLine(line));
    writer.close(files::kSaveParametersClose);
    return sink.errors;
  }

  RaisedError lastError() { return {params().lastErrorCode, params().lastErrorLocation}; }

  // The last error of each half of the latest saveBoth, kept apart so that both can be compared
  // after the two saves have run.
  RaisedError parameterError{};
  RaisedError pictureError{};
};

TEST_F(FileFaultsTest, WriteProtectedDiskFailsTheOpenAndEveryLineAfterIt) {
  FaultyFileSystem fileSystem;
  fileSystem.failCreate = errnoCode(EROFS);
  // The real cause appears once, at the open. After that there is no open file, so each of the 30
  // lines raises a bad file number, and the close adds nothing: 31 errors in all.
  std::vector<RaisedError> expected{{kDiskWriteProtect, files::kSaveParametersOpen}};
  for (int line = 1; line <= 30; ++line) {
    expected.push_back({kBadFileNumber, files::saveParametersLine(line)});
  }
  EXPECT_EQ(parameterSaveSteps(fileSystem), expected);

  saveBoth(fileSystem);
  EXPECT_EQ(parameterError, (RaisedError{kBadFileNumber, files::saveParametersLine(30)}));
  EXPECT_EQ(pictureError, (RaisedError{kDiskWriteProtect, files::kSaveVideoImage}));
  // The numbers went from 0 to 1 although nothing was saved.
  EXPECT_EQ(params().prmFile, 1);
  EXPECT_EQ(params().picFile, 1);
  expectOldFilesIntact();
}

TEST_F(FileFaultsTest, FullDiskFailsTheLineThatHitsItAndEverythingAfter) {
  FaultyFileSystem fileSystem;
  fileSystem.failingWrite = 5;
  fileSystem.failWrite = errnoCode(ENOSPC);
  std::vector<RaisedError> expected;
  for (int line = 5; line <= 30; ++line) {
    expected.push_back({kDiskFull, files::saveParametersLine(line)});
  }
  expected.push_back({kDiskFull, files::kSaveParametersClose});
  EXPECT_EQ(parameterSaveSteps(fileSystem), expected);

  // The write count runs on from the steps above, so it is set back to make the fifth write of
  // this save the failing one again.
  fileSystem.writes = 0;
  params().prmFile = 0;
  files::saveParameters(program(), fileSystem);
  EXPECT_EQ(lastError(), (RaisedError{kDiskFull, files::kSaveParametersClose}));
  fileSystem.writes = 4;  // a picture goes in one write: make it the failing fifth
  params().picFile = 0;
  files::savePicture(program(), fileSystem);
  EXPECT_EQ(lastError(), (RaisedError{kDiskFull, files::kSaveVideoImage}));
  expectOldFilesIntact();
}

// All lines are written without an error here and the fault comes only when the new file is to
// take the place of the old one. The old file must therefore stay untouched until that last step
// succeeds.
TEST_F(FileFaultsTest, FailureAtTheCloseKeepsTheOldFile) {
  struct Case {
    int error;
    RaisedError parameters;
    RaisedError picture;
  };
  // EIO gives different codes for the two files, as in the table of codes, while ENOSPC gives the
  // same one.
  const Case cases[] = {
      {EIO,
       {kDiskMediaError, files::kSaveParametersClose},
       {kDeviceIoError, files::kSaveVideoImage}},
      {ENOSPC, {kDiskFull, files::kSaveParametersClose}, {kDiskFull, files::kSaveVideoImage}},
  };
  for (const Case& c : cases) {
    // A new file system for each case, so that no injected fault or write count carries over to
    // the next.
    FaultyFileSystem fileSystem;
    fileSystem.failCommit = errnoCode(c.error);
    saveBoth(fileSystem);
    EXPECT_EQ(parameterError, c.parameters);
    EXPECT_EQ(pictureError, c.picture);
    expectOldFilesIntact();
  }
}

TEST_F(FileFaultsTest, OpenFailuresOfEveryKind) {
  struct Case {
    int error;
    std::int16_t code;
  };
  for (const Case& c : {Case{EMFILE, kTooManyFiles}, Case{ENAMETOOLONG, kBadFileName},
                        Case{ENOTDIR, kDiskNotReady}, Case{EACCES, kDiskWriteProtect}}) {
    FaultyFileSystem fileSystem;
    fileSystem.failCreate = errnoCode(c.error);
    saveBoth(fileSystem);
    EXPECT_EQ(pictureError, (RaisedError{c.code, files::kSaveVideoImage})) << c.error;
    expectOldFilesIntact();
  }
}

TEST_F(FileFaultsTest, TheHostHearsHowEachSaveWentWithItsFirstError) {
  // One drive setting, used for both files, with what the host must be told about each save. A
  // createError of 0 injects no fault.
  struct Case {
    const char* what;
    int createError;
    i16 drive;
    const char* prmName;
    const char* picName;
    bool placed;  // the names lead to files in the data folder
    i16 code;
  };
  // With drive -1 no name can be built, so name and path are both empty. Drive 25 still gives a
  // name with the letter Z but leads to no folder, so only the path is empty and the open is what
  // fails.
  const Case cases[] = {
      {"saved", 0, 0, "A:Z0.PRM", "A:Z0.PIC", true, 0},
      // The parameter save's last error is 52 on line 30; the report keeps the open's.
      {"write-protected", EROFS, 1, "B:Z0.PRM", "B:Z0.PIC", true, kDiskWriteProtect},
      {"no drive", 0, -1, "", "", false, kIllegalFunctionCall},
      {"the unusable last drive", 0, 25, "Z:Z0.PRM", "Z:Z0.PIC", false, kBadFileNumber},
  };
  for (const Case& c : cases) {
    FaultyFileSystem fileSystem;
    if (c.createError != 0) fileSystem.failCreate = errnoCode(c.createError);
    params().prmDisk = c.drive;
    params().picDisk = c.drive;
    // The host collects reports over all cases; clearing them makes entries 0 and 1 those of this
    // case.
    host().saves.clear();
    saveBoth(fileSystem);
    // This must stop the test on failure, since the entries are indexed below.
    ASSERT_EQ(host().saves.size(), 2u) << c.what;
    // Matters only for the cases with a path, which use drives 0 and 1.
    const std::string letter = c.drive == 0 ? "A" : "B";
    // The reports come in the order in which saveBoth runs the saves: parameters first, then the
    // picture.
    const SaveOutcome& prm = host().saves[0];
    const SaveOutcome& pic = host().saves[1];
    EXPECT_EQ(prm.name, c.prmName) << c.what;
    EXPECT_EQ(pic.name, c.picName) << c.what;
    EXPECT_EQ(prm.path, c.placed ? root() / letter / "Z0.PRM" : "") << c.what;
    EXPECT_EQ(pic.path, c.placed ? root() / letter / "Z0.PIC" : "") << c.what;
    EXPECT_EQ(prm.errorCode, c.code) << c.what;
    EXPECT_EQ(pic.errorCode, c.code) << c.what;
  }
}

// The fault hits before any file is created, at the step that makes the folder for the drive.
// ENOENT there gives the same code as ENOENT when creating a file.
TEST_F(FileFaultsTest, DriveFolderThatCannotBeMadeIsNotReady) {
  FaultyFileSystem fileSystem;
  fileSystem.failMakeFolder = errnoCode(ENOENT);
  saveBoth(fileSystem);
  EXPECT_EQ(pictureError, (RaisedError{kDiskNotReady, files::kSaveVideoImage}));
  expectOldFilesIntact();
}

TEST_F(FileFaultsTest, AFileInPlaceOfTheDriveFolderMakesTheDriveNotReady) {
  // A plain file now has the name that the folder of drive B needs, so no path below it can be
  // opened or created.
  writeText(root() / "B", "not a folder");
  params().prmDisk = 1;
  params().picDisk = 1;
  params().restoreDisk = 1;
  saveParameters(program());
  EXPECT_EQ(params().lastErrorCode, kBadFileNumber);
  savePicture(program());
  EXPECT_EQ((RaisedError{params().lastErrorCode, params().lastErrorLocation}),
            (RaisedError{kDiskNotReady, files::kSaveVideoImage}));
  // The read is tried directly on the storage, because a whole restore would go on to its lines
  // and leave only the error of the last one.
  RecordingSink sink;
  files::DriveStorage storage(files::hostFileSystem(), root(), sink);
  EXPECT_FALSE(storage.openForReading({1, "Z0.PRM"}, files::kRestoreParametersOpen));
  EXPECT_EQ(sink.errors,
            (std::vector<RaisedError>{{kDiskNotReady, files::kRestoreParametersOpen}}));
  EXPECT_EQ(readText(root() / "B"), "not a folder");
}

TEST_F(FileFaultsTest, AFolderUnderTheFileNameIsNeitherReadNorReplaced) {
  // Folders take the names of the files to be read and written. The two directions give different
  // codes, as EISDIR does in the table: file not found for the read, media error for the write.
  std::filesystem::create_directories(root() / "A" / "Z1.PRM");
  std::filesystem::create_directories(root() / "A" / "Z1.PIC");
  RecordingSink sink;
  files::DriveStorage storage(files::hostFileSystem(), root(), sink);
  EXPECT_FALSE(storage.openForReading({0, "Z1.PRM"}, files::kRestoreParametersOpen));
  params().picFile = 1;
  savePicture(program());
  // This sink has only the error of the direct open; the picture save reports through the
  // parameter set, which is checked next.
  EXPECT_EQ(sink.errors,
            (std::vector<RaisedError>{{kFileNotFound, files::kRestoreParametersOpen}}));
  EXPECT_EQ((RaisedError{params().lastErrorCode, params().lastErrorLocation}),
            (RaisedError{kDiskMediaError, files::kSaveVideoImage}));
  EXPECT_TRUE(std::filesystem::is_directory(root() / "A" / "Z1.PIC"));
}

TEST_F(FileFaultsTest, ReadFailuresAtTheOpen) {
  // The codes are those of the reading column: EACCES is a media error here, not write protect as
  // it is for a save.
  for (const auto& [error, code] :
       {std::pair{EACCES, kDiskMediaError}, std::pair{EMFILE, kTooManyFiles},
        std::pair{EIO, kDiskMediaError}}) {
    RecordingSink sink;
    FaultyFileSystem fileSystem;
    fileSystem.failOpen = errnoCode(error);
    files::DriveStorage storage(fileSystem, root(), sink);
    EXPECT_FALSE(storage.openForReading({0, "Z0.PRM"}, files::kRestoreParametersOpen));
    EXPECT_EQ(sink.errors, (std::vector<RaisedError>{{code, files::kRestoreParametersOpen}}));
  }
}

// Unlike the fixture above, this one writes no old files: a tmpfs mounted over folder A starts
// empty and would hide them. The tests save a first file themselves and skip where mounting is
// refused.
class MountedDriveTest : public FilesTest {
 protected:
  MountedDriveTest() { fillSampleParameters(params()); }
  RaisedError lastError() { return {params().lastErrorCode, params().lastErrorLocation}; }
};

TEST_F(MountedDriveTest, FullDiskKeepsThePreviousFilesAndLeavesNoTemporary) {
  MountedTmpfs drive(root() / "A", "size=4k");
  if (!drive.mounted()) GTEST_SKIP() << "mounting a tmpfs is not permitted here";
  saveParameters(program());  // the parameter file takes the one block there is
  ASSERT_EQ(params().lastErrorCode, 0);
  const std::vector<std::uint8_t> first = readBytes(root() / "A" / "Z0.PRM");

  // Makes the second save differ from the first, so that comparing the bytes below would reveal a
  // replaced file.
  params().dot(1).walkLength = 1234;
  params().prmFile = 0;
  saveParameters(program());
  // With no block left for a second file, the new version cannot be completed while the old one
  // exists. The save gives up the new version, not the old.
  EXPECT_EQ(lastError(), (RaisedError{kDiskFull, files::kSaveParametersClose}));
  savePicture(program());
  EXPECT_EQ(lastError(), (RaisedError{kDiskFull, files::kSaveVideoImage}));
  EXPECT_EQ(readBytes(root() / "A" / "Z0.PRM"), first);
  EXPECT_EQ(treeUnder(root()), (std::set<std::string>{"A", "A/Z0.PRM"}));
}

TEST_F(MountedDriveTest, WriteProtectedDiskKeepsItsFilesAndCanStillBeRestoredFrom) {
  MountedTmpfs drive(root() / "A", "size=64k");
  if (!drive.mounted()) GTEST_SKIP() << "mounting a tmpfs is not permitted here";
  saveParameters(program());
  ASSERT_EQ(params().lastErrorCode, 0);
  // The file has to be saved before this point, as nothing can be written afterwards.
  ASSERT_TRUE(drive.remountReadOnly());
  const std::vector<std::uint8_t> first = readBytes(root() / "A" / "Z0.PRM");

  params().prmFile = 0;
  saveParameters(program());
  // The same two outcomes as with the injected EROFS, now raised by a real file system.
  EXPECT_EQ(lastError(), (RaisedError{kBadFileNumber, files::saveParametersLine(30)}));
  savePicture(program());
  EXPECT_EQ(lastError(), (RaisedError{kDiskWriteProtect, files::kSaveVideoImage}));
  EXPECT_EQ(readBytes(root() / "A" / "Z0.PRM"), first);
  EXPECT_EQ(treeUnder(root()), (std::set<std::string>{"A", "A/Z0.PRM"}));

  // The code of the failed picture save is still there; clearing it makes the 0 checked below
  // speak for the restore alone.
  params().lastErrorCode = 0;
  // Overwrites the sample value -32768, so that finding it again proves it was read from the
  // read-only disk.
  params().dot(2).walkLength = 0;
  restoreParameters(program());
  EXPECT_EQ(params().lastErrorCode, 0);
  EXPECT_EQ(params().dot(2).walkLength, -32768);
}

}  // namespace
}  // namespace z::test
