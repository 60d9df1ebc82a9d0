// No run destroys another run's saves: a save that would replace a file this run did not
// write keeps that file as a numbered backup; a file the run wrote itself is replaced.
#include "files/numbered_backup.h"

#include <gtest/gtest.h>

#include "files/file_commands.h"
#include "files/files.h"
#include "support/files_fixture.h"

namespace z::test {
namespace {

using NumberedBackupTest = FilesTest;

TEST_F(NumberedBackupTest, EachRunKeepsTheFilesOfEarlierRunsAndReplacesItsOwn) {
  const auto prm = root() / "A" / "Z0.PRM";
  writeText(prm, "first run\r\n");
  params().dot(1).walkLength = 11;
  saveParameters(program());  // an earlier run's file: kept as ~1~
  params().prmFile = 0;
  params().dot(1).walkLength = 22;
  saveParameters(program());  // this run's own file: replaced, no second backup
  EXPECT_EQ(treeUnder(root()), (std::set<std::string>{"A", "A/Z0.PRM", "A/Z0.PRM.~1~"}));
  EXPECT_EQ(readText(root() / "A" / "Z0.PRM.~1~"), "first run\r\n");
  const std::string secondSave = readText(prm);

  TestHost host;
  Program nextRun(host, root());
  saveParameters(nextRun);
  EXPECT_EQ(nextRun.params.lastErrorCode, 0);
  EXPECT_EQ(readText(root() / "A" / "Z0.PRM.~2~"), secondSave);
  EXPECT_EQ(readText(root() / "A" / "Z0.PRM.~1~"), "first run\r\n");
}

TEST_F(NumberedBackupTest, ARunKnowsItsOwnFilesNotTheirNames) {
  const auto prm = root() / "A" / "Z0.PRM";
  saveParameters(program());
  TestHost host;
  Program otherRun(host, root());
  otherRun.params.dot(1).walkLength = 33;
  saveParameters(otherRun);  // over the first run's file, which it keeps as ~1~
  const std::string othersSave = readText(prm);
  params().prmFile = 0;
  saveParameters(program());  // the name is this run's, the file the other run's: kept
  EXPECT_EQ(readText(root() / "A" / "Z0.PRM.~2~"), othersSave);

  // A file of this run that something else has changed since is no longer this run's.
  std::ofstream(prm, std::ios::app) << "edited\r\n";
  const std::string edited = readText(prm);
  params().prmFile = 0;
  saveParameters(program());
  EXPECT_EQ(readText(root() / "A" / "Z0.PRM.~3~"), edited);
  EXPECT_EQ(treeUnder(root()), (std::set<std::string>{"A", "A/Z0.PRM", "A/Z0.PRM.~1~",
                                                      "A/Z0.PRM.~2~", "A/Z0.PRM.~3~"}));
}

TEST_F(NumberedBackupTest, APictureSaveKeepsTheEarlierPictureToo) {
  writeText(root() / "A" / "Z0.PIC", "an earlier picture");
  savePicture(program());
  EXPECT_EQ(params().lastErrorCode, 0);
  EXPECT_EQ(readText(root() / "A" / "Z0.PIC.~1~"), "an earlier picture");
  EXPECT_EQ(readBytes(root() / "A" / "Z0.PIC").size(), 16512u);
}

TEST_F(NumberedBackupTest, ABackupTakesTheNumberAboveTheHighestAndNeverOverwritesOne) {
  const auto file = root() / "A" / "Z0.PRM";
  writeText(file, "now");
  writeText(root() / "A" / "Z0.PRM.~2~", "two");
  writeText(root() / "A" / "Z0.PRM.~x~", "not a number");
  writeText(root() / "A" / "Z0.PRM2.~9~", "another file's");
  std::filesystem::path kept;
  EXPECT_FALSE(files::keepNumberedBackup(file, kept));
  EXPECT_EQ(kept, root() / "A" / "Z0.PRM.~3~");
  EXPECT_EQ(readText(kept), "now");
  EXPECT_EQ(readText(file), "now");
  EXPECT_EQ(readText(root() / "A" / "Z0.PRM.~2~"), "two");
  EXPECT_FALSE(files::keepNumberedBackup(root() / "A" / "none", kept));
  EXPECT_TRUE(kept.empty());
}

TEST_F(NumberedBackupTest, AFailedSaveKeepsNoBackupAndLeavesTheFileAlone) {
  writeText(root() / "A" / "Z0.PRM", "earlier");
  FaultyFileSystem fileSystem;
  fileSystem.failWrite = errnoCode(ENOSPC);
  fileSystem.failingWrite = 1;
  files::saveParameters(program(), fileSystem);
  EXPECT_EQ(params().lastErrorCode, kDiskFull);
  EXPECT_EQ(treeUnder(root()), (std::set<std::string>{"A", "A/Z0.PRM"}));
  EXPECT_EQ(readText(root() / "A" / "Z0.PRM"), "earlier");
}

}  // namespace
}  // namespace z::test
