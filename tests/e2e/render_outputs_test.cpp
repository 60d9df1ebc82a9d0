// z-render's outputs under faults: a full disk, a device, a FIFO or a folder under an output's
// name, the standard output as "-", and outputs that would overwrite an input.
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <fstream>
#include <set>
#include <vector>

#include "support/mounted_tmpfs.h"
#include "support/render_fixture.h"

namespace z::test {
namespace {

// Lists the folder itself without going into subfolders. Names that begin with a dot are included,
// so a forgotten temporary file shows up whatever it is called.
std::set<std::string> namesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

// The loops of the full-disk, refused-name and standard-output tests walk this list, so an option
// added here goes through all three. Its output must not be empty in the full-disk run, or there
// would be nothing for the disk to refuse.
const char* const kEveryOutput[] = {"--pic", "--png", "--state", "--sound-log", "--text"};

// Puts an older file under each output's name, fills the small disk to the brim and then runs with
// all the outputs at once. The older files can only survive if an output is not written straight
// over the one it replaces.
TEST_F(RenderCli, OnAFullDiskEveryOutputFailsAndTheOlderFilesStayWhole) {
  MountedTmpfs disk(at("d"), "size=64k");
  if (!disk.mounted()) GTEST_SKIP() << "mounting a tmpfs is not permitted here";
  writeFile(at("tone.keys"), "5 a\n");  // a tone, so that the sound log is not empty
  std::string args = "--steps 300 --keys tone.keys";
  for (const char* option : kEveryOutput) {
    const std::string name = std::string("d/old") + option;
    writeFile(at(name), std::string("older ") + option);
    args += std::string(" ") + option + " " + name;
  }
  {
    // The inner scope closes the filler before z-render starts.
    std::ofstream filler(at("d/filler"), std::ios::binary);
    const std::string block(4096, 'x');
    // Flushing after each block makes the full disk show up in this loop; otherwise the stream
    // could hold data back and report the failure only later. The loop stops at the first block
    // that does not fit.
    while (filler.write(block.data(), std::ssize(block)) && filler.flush()) {
    }
  }
  const Outcome run = render(args);
  EXPECT_EQ(run.exitCode, 1);
  for (const char* option : kEveryOutput) {
    const std::string name = std::string("d/old") + option;
    EXPECT_EQ(readFile(at(name)), std::string("older ") + option);
    // Each output has its own message, so the first failure must not keep the others from being
    // tried and reported.
    EXPECT_NE(run.err.find("cannot write " + name + ": No space left on device"), std::string::npos)
        << run.err;
  }
  // The five older files and the filler make six names.
  EXPECT_EQ(namesIn(at("d")).size(), std::size(kEveryOutput) + 1);  // no temporary left
}

TEST_F(RenderCli, ADeviceAFifoOrAFolderUnderAnOutputsNameIsRefusedAndKept) {
  // A private always-full device: the PNG library used to delete the name it failed on.
  // Making one needs root; the FIFO and the folder are tried everywhere.
  const bool device = ::mknod(at("full").c_str(), S_IFCHR | 0644, makedev(1, 7)) == 0;
  // Opening a FIFO for writing normally waits for a reader, and here there is none. That the runs
  // below return at all shows that the name is refused without such a wait.
  ASSERT_EQ(::mkfifo(at("fifo").c_str(), 0644), 0);
  fs::create_directory(at("folder"));
  std::vector<const char*> names{"fifo", "folder"};
  if (device) names.push_back("full");
  for (const char* option : kEveryOutput) {
    for (const char* name : names) {
      SCOPED_TRACE(std::string(option) + " " + name);
      const Outcome run = render(std::string("--steps 10 ") + option + " " + name);
      EXPECT_EQ(run.exitCode, 1);
      EXPECT_NE(run.err.find(std::string("cannot write ") + name + ": "), std::string::npos)
          << run.err;
    }
  }
  EXPECT_TRUE(fs::is_fifo(at("fifo")));
  // Still empty, so no temporary file was left inside the folder either.
  EXPECT_TRUE(fs::is_empty(at("folder")));
  // The conversion takes its output name by another route than a run does, so the same names are
  // tried there with a good picture.
  ASSERT_EQ(render("--steps 0 --pic p.PIC").exitCode, 0);
  for (const char* name : names) {
    EXPECT_EQ(render(std::string("--pic-to-png p.PIC ") + name).exitCode, 1) << name;
  }
  // Holds trivially when the device could not be made.
  EXPECT_TRUE(!device || fs::is_character_file(at("full")));
}

TEST_F(RenderCli, ADashStreamsAnOutputToTheStandardOutputByteForByte) {
  for (const char* option : kEveryOutput) {
    SCOPED_TRACE(option);
    // The fixed seed makes the two runs produce the same bytes, so the file of the first can stand
    // as the expected stream of the second.
    const std::string run = std::string("--seed 3 --steps 200 ") + option;
    ASSERT_EQ(render(run + " file.out").exitCode, 0);
    const Outcome streamed = render(run + " -");
    ASSERT_EQ(streamed.exitCode, 0) << streamed.err;
    // Full equality also rules out any other text mixed into the standard output.
    EXPECT_EQ(streamed.out, readFile(at("file.out")));
    EXPECT_FALSE(fs::exists(at("-")));
  }
  ASSERT_EQ(render("--steps 100 --pic p.PIC").exitCode, 0);
  ASSERT_EQ(render("--pic-to-png p.PIC p.png").exitCode, 0);
  const Outcome converted = render("--pic-to-png p.PIC -");
  EXPECT_EQ(converted.exitCode, 0);
  EXPECT_EQ(converted.out, readFile(at("p.png")));
}

TEST_F(RenderCli, AnOutputThatWouldOverwriteAnInputOrAnotherOutputIsRefused) {
  writeFile(at("run.keys"), "5 a\n");
  ASSERT_EQ(render("--steps 0 --pic p.PIC").exitCode, 0);
  const std::string picture = readFile(at("p.PIC"));
  // The same file is named directly, through ./ and through its parent folder, where the shell
  // fills in the folder's name, so comparing the names as text would not be enough. a.png does not
  // exist yet, so that clash has to be found without a file to look at. The last two would mix two
  // outputs in one stream, as the digest goes to the standard output as well.
  const char* const refused[] = {
      "--pic-to-png p.PIC p.PIC",
      "--pic-to-png p.PIC ./p.PIC",
      "--keys run.keys --state run.keys",
      "--keys run.keys --text ../$(basename $PWD)/run.keys",
      "--png a.png --text a.png",
      "--state - --text -",
      "--digest --png -",
  };
  for (const char* args : refused) {
    SCOPED_TRACE(args);
    const Outcome run = render(args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("z-render: "), std::string::npos);
    EXPECT_EQ(run.out, "");
  }
  // Checked after all the runs: a refusal has to come before any file is opened for writing, or
  // the input would already be emptied.
  EXPECT_EQ(readFile(at("p.PIC")), picture);
  EXPECT_EQ(readFile(at("run.keys")), "5 a\n");
  EXPECT_FALSE(fs::exists(at("a.png")));
}

TEST_F(RenderCli, AKeyFileMustBeABoundedPlainFileAndIsRefusedAtOnceOtherwise) {
  ASSERT_EQ(::mkfifo(at("fifo").c_str(), 0644), 0);  // no writer: reading it would wait forever
  {
    // Each line is 1 + 1022 + 1 = 1024 bytes, and 1025 of them make 1049600, which is 1024 over
    // the limit of 1048576. They are all comments and none is too long, so only the size of the
    // file can be at fault.
    std::ofstream large(at("large.keys"), std::ios::binary);
    const std::string comment = "#" + std::string(1022, 'c') + "\n";
    for (int i = 0; i < 1025; ++i) large << comment;
  }
  const struct {
    const char* file;
    const char* message;
  } cases[] = {
      {"/dev/zero", "cannot read the key file /dev/zero: not a plain file"},
      {"fifo", "cannot read the key file fifo: not a plain file"},
      {".", "cannot read the key file .: Is a directory"},
      {"missing.keys", "cannot read the key file missing.keys: No such file"},
      {"large.keys", "the key file large.keys is larger than the 1048576 bytes allowed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const Outcome run = render(std::string("--keys ") + c.file + " --state s.json");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(at("s.json")));
  }
}

TEST_F(RenderCli, ABadKeyIsQuotedShortAndEscaped) {
  writeFile(at("bad.keys"), "1 a\n2 \x1b]0;title\x07" + std::string(10000, 'x') + "\n");
  const Outcome run = render("--keys bad.keys");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("line 2: longer than 1024 bytes (\"2 \\x1B]0;title\\x07xxx"),
            std::string::npos)
      << run.err;
  // The line is over 10000 bytes long, so this bound proves that the quotation is cut.
  EXPECT_LT(run.err.size(), 200u);
  EXPECT_EQ(run.err.find('\x1b'), std::string::npos);
}

TEST_F(RenderCli, ASecondRunSavingUnderTheSameNameKeepsTheFirstRunsFilesAsBackups) {
  writeFile(at("save.keys"), "5 s\n6 S\n7 s\n");  // Z0.PRM, Z0.PIC, Z1.PRM
  ASSERT_EQ(render("--seed 1 --steps 20 --keys save.keys").exitCode, 0);
  // These have to be read before the second run, which numbers its files from 0 again and so meets
  // the same names.
  const std::string firstPrm = readFile(at("A/Z0.PRM"));
  const std::string firstPic = readFile(at("A/Z0.PIC"));
  ASSERT_EQ(render("--seed 2 --steps 20 --keys save.keys").exitCode, 0);
  EXPECT_EQ(namesIn(at("A")), (std::set<std::string>{"Z0.PRM", "Z0.PRM.~1~", "Z1.PRM", "Z1.PRM.~1~",
                                                     "Z0.PIC", "Z0.PIC.~1~"}));
  EXPECT_EQ(readFile(at("A/Z0.PRM.~1~")), firstPrm);
  EXPECT_EQ(readFile(at("A/Z0.PIC.~1~")), firstPic);
  // The seeds differ, so different contents show that the plain name now holds the second run's
  // file and the backup the first's.
  EXPECT_NE(readFile(at("A/Z0.PRM")), firstPrm);
}

}  // namespace
}  // namespace z::test
