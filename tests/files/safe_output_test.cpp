// The safe writer every output goes through: a whole file or nothing, never a truncated one,
// never a device, FIFO or folder destroyed.
#include "files/safe_output.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <iterator>
#include <sstream>

#include "files/files.h"
#include "support/files_fixture.h"

namespace z::test {
namespace {

namespace fs = std::filesystem;

using SafeOutputTest = FilesTest;

// The zero byte in the middle shows up a writer that stops at the end of a C string.
const std::vector<std::uint8_t> kNewBytes{'n', 'e', 'w', 0, '\n'};

// The link itself is examined, not its target, so a dangling link counts as a symlink instead of
// as a missing file.
fs::file_type kindOf(const fs::path& path) { return fs::symlink_status(path).type(); }

TEST_F(SafeOutputTest, ReplacesAPlainFileKeepingItsPermissionsAndLeavesNoTemporary) {
  writeText(root() / "out.bin", "an older, longer file");
  fs::permissions(root() / "out.bin", fs::perms::owner_read | fs::perms::owner_write);
  // The writers return an error code that converts to false on success, so EXPECT_FALSE here means
  // the write worked.
  EXPECT_FALSE(files::writeFileSafely(root() / "out.bin", kNewBytes));
  EXPECT_EQ(readBytes(root() / "out.bin"), kNewBytes);
  EXPECT_EQ(fs::status(root() / "out.bin").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
  // Just the one name may remain: this writer keeps no numbered backup of the old file, unlike a
  // parameter save over an older Z0.PRM.
  EXPECT_EQ(treeUnder(root()), (std::set<std::string>{"out.bin"}));
}

TEST_F(SafeOutputTest, ANewFileNeverTakesTheNameOfOneThatIsThere) {
  EXPECT_FALSE(files::writeNewFileSafely(root() / "shot.png", kNewBytes));
  EXPECT_EQ(readBytes(root() / "shot.png"), kNewBytes);
  const std::vector<std::uint8_t> second{'2'};
  EXPECT_EQ(files::writeNewFileSafely(root() / "shot.png", second),
            std::make_error_code(std::errc::file_exists));
  EXPECT_EQ(readBytes(root() / "shot.png"), kNewBytes);
  // A check that follows links would report this name as free, because the target does not exist.
  // The name is taken all the same, so the write has to fail and create nothing at the far end.
  fs::create_symlink("nowhere", root() / "dangling.png");
  EXPECT_TRUE(files::writeNewFileSafely(root() / "dangling.png", second));
  EXPECT_EQ(kindOf(root() / "dangling.png"), fs::file_type::symlink);
  EXPECT_EQ(treeUnder(root()), (std::set<std::string>{"shot.png", "dangling.png"}));
}

TEST_F(SafeOutputTest, ThroughASymbolicLinkTheFileItLeadsToIsReplacedAndTheLinkStays) {
  writeText(root() / "real.txt", "old");
  fs::create_symlink("real.txt", root() / "link.txt");
  EXPECT_FALSE(files::writeFileSafely(root() / "link.txt", std::string_view("fresh")));
  EXPECT_EQ(kindOf(root() / "link.txt"), fs::file_type::symlink);
  EXPECT_EQ(readText(root() / "real.txt"), "fresh");
  // The two entries are the link and the real file, so no temporary was left beside either.
  EXPECT_EQ(std::distance(fs::directory_iterator(root()), fs::directory_iterator()), 2);
}

// One kind of obstacle to put where an output file should go. The value in kind is both what make
// creates and what must still be there after the refused write.
struct Planted {
  const char* what;
  std::function<bool(const fs::path&)> make;  // false when the machine does not allow it
  fs::file_type kind;
};

const std::vector<Planted>& plantedTargets() {
  static const std::vector<Planted> targets{
      {"folder", [](const fs::path& p) { return fs::create_directory(p); },
       fs::file_type::directory},
      {"fifo", [](const fs::path& p) { return ::mkfifo(p.c_str(), 0644) == 0; },
       fs::file_type::fifo},
      // The always-full device: a write to it fails, and it must outlive the failure.
      {"device",
       [](const fs::path& p) { return ::mknod(p.c_str(), S_IFCHR | 0644, makedev(1, 7)) == 0; },
       fs::file_type::character},
      {"dangling link",
       [](const fs::path& p) {
         // This call returns nothing and throws on failure, so reaching the next line means the
         // link was made.
         fs::create_symlink("nowhere", p);
         return true;
       },
       fs::file_type::symlink},
  };
  return targets;
}

TEST_F(SafeOutputTest, ANameHoldingAnythingButAPlainFileIsRefusedAndLeftAsItIs) {
  std::ptrdiff_t made = 0;
  for (const Planted& planted : plantedTargets()) {
    SCOPED_TRACE(planted.what);
    const fs::path target = root() / planted.what;
    if (!planted.make(target)) continue;  // a device node needs root; the others always work
    ++made;
    const std::error_code error = files::writeFileSafely(target, kNewBytes);
    EXPECT_TRUE(error);
    EXPECT_EQ(kindOf(target), planted.kind);
    // A folder gets the system's own wording, while the other kinds share the text about a plain
    // file.
    EXPECT_NE(
        files::writeFailure(target, error)
            .find(planted.kind == fs::file_type::directory ? "Is a directory" : "not a plain file"),
        std::string::npos);
  }
  // Only the device may be skipped, so at least three of the four targets must have been tried.
  // Without this check the loop could pass having tested nothing.
  EXPECT_GE(made, std::ssize(plantedTargets()) - 1);
  // One entry per target made means that no refused write left a temporary in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(root()), fs::directory_iterator()), made);
}

TEST_F(SafeOutputTest, APictureSavedOntoAFifoFailsAsOntoAFolderAndKeepsIt) {
  fs::create_directories(root() / "A");
  // An ordinary open for writing on a FIFO waits until somebody reads from it, and nobody does
  // here. The refusal therefore has to come before such an open, or the test would hang.
  ASSERT_EQ(::mkfifo((root() / "A" / "Z0.PIC").c_str(), 0644), 0);
  savePicture(program());
  EXPECT_EQ(params().lastErrorCode, kDiskMediaError);
  EXPECT_EQ(kindOf(root() / "A" / "Z0.PIC"), fs::file_type::fifo);
}

TEST_F(SafeOutputTest, AFailedWriteOrCommitKeepsTheOldFileAndLeavesNoTemporary) {
  // The two rounds fail at different stages: while the bytes are being written, and when the
  // finished temporary is about to take the final name. The old content must survive both.
  for (const bool atCommit : {false, true}) {
    SCOPED_TRACE(atCommit ? "commit" : "write");
    writeText(root() / "kept.txt", "old");
    FaultyFileSystem fileSystem;
    if (atCommit) {
      fileSystem.failCommit = errnoCode(ENOSPC);
    } else {
      fileSystem.failWrite = errnoCode(EIO);
      fileSystem.failingWrite = 1;
    }
    const std::error_code error =
        files::writeFileSafely(root() / "kept.txt", kNewBytes, fileSystem);
    EXPECT_EQ(error, atCommit ? errnoCode(ENOSPC) : errnoCode(EIO));
    EXPECT_EQ(readText(root() / "kept.txt"), "old");
    EXPECT_EQ(treeUnder(root()), (std::set<std::string>{"kept.txt"}));
  }
}

TEST_F(SafeOutputTest, ASaveRemovesTheTemporariesOfWritersThatDiedAndKeepsTheLivings) {
  // A process that has ended, and been waited for: its number names nobody now.
  const pid_t dead = ::fork();
  // _exit ends the child without running exit handlers or flushing the output buffers it inherited
  // from the test runner, which could otherwise print twice.
  if (dead == 0) ::_exit(0);
  // A failed fork returns -1. Stopping here keeps that from being used as a process number in the
  // names below, and from making waitpid wait for any child.
  ASSERT_GT(dead, 0);
  ::waitpid(dead, nullptr, 0);
  const std::string living = std::to_string(::getpid());
  const std::string gone = std::to_string(dead);
  // A temporary's name is a dot, the target's name, the process number, a counter and "tmp". The
  // third name here lacks the counter and the fourth lacks the leading dot, so both stay although
  // their process is gone.
  const std::set<std::string> kept{"A/.Z0.PIC." + living + ".0.tmp",  // a save of this run
                                   "A/.Z1.PRM.1.0.tmp",               // process 1 runs
                                   "A/.Z2.PIC." + gone + ".tmp",      // not a temporary's name
                                   "A/Z3.PIC." + gone + ".0.tmp"};
  for (const std::string& name : kept) writeText(root() / name, "x");
  writeText(root() / ("A/.Z0.PIC." + gone + ".0.tmp"), "killed half-way");
  // The target's name may contain dots and digits of its own, as this backup name does, so the
  // process number has to be found from the end of the name.
  writeText(root() / ("A/.Z0.PRM.~1~." + gone + ".12.tmp"), "killed half-way");
  // Saving Z0.PRM also clears the dead temporary of Z0.PIC, so the clean-up covers the folder and
  // not just the file being saved.
  saveParameters(program());
  EXPECT_EQ(params().lastErrorCode, 0);
  std::set<std::string> expected = kept;
  expected.insert({"A", "A/Z0.PRM"});
  EXPECT_EQ(treeUnder(root()), expected);
}

TEST_F(SafeOutputTest, TheDashStreamsToTheStandardOutputWhereTheCallerAllowsIt) {
  std::ostringstream out;
  EXPECT_FALSE(files::writeOutput("-", kNewBytes, out));
  // The length is given explicitly because the text holds a zero byte, at which a plain literal
  // would be cut to "new".
  EXPECT_EQ(out.str(), std::string("new\0\n", 5));
  std::ostringstream closed;
  // A stream in this state accepts no output, which stands for a standard output that can no
  // longer be written.
  closed.setstate(std::ios::badbit);
  EXPECT_EQ(files::writeOutput("-", kNewBytes, closed), std::make_error_code(std::errc::io_error));
  EXPECT_EQ(
      files::writeFailure("-", std::make_error_code(std::errc::io_error)),
      "cannot write the standard output: " + std::make_error_code(std::errc::io_error).message());
  // Only the bare dash means the standard output. With a folder in front it is an ordinary file
  // name, so the bytes go to disk.
  EXPECT_FALSE(files::writeOutput(root() / "-", kNewBytes, out));
  EXPECT_EQ(readBytes(root() / "-"), kNewBytes);
}

TEST_F(SafeOutputTest, AMessageShowsAHostileNameEscaped) {
  // The escape character and the line feed become visible text, so a file name cannot send
  // commands to the terminal or start a line of its own. Printable characters such as [2J stay as
  // they are.
  EXPECT_EQ(files::writeFailure("a\x1b[2Jb\n", std::make_error_code(std::errc::io_error)),
            "cannot write a\\x1B[2Jb\\x0A: " + std::make_error_code(std::errc::io_error).message());
}

}  // namespace
}  // namespace z::test
