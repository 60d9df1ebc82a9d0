// z-render as a user runs it: exit codes, messages and output files.
#include "support/render_fixture.h"

namespace {

using z::test::Outcome;
using z::test::readFile;
using z::test::RenderCli;
using z::test::writeFile;
namespace fs = std::filesystem;

TEST_F(RenderCli, HelpShowsTheUsageAndExitsZero) {
  const Outcome run = render("--help");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.out.find("Usage:"), std::string::npos);
  EXPECT_NE(run.out.find("--pic-to-png IN.PIC OUT.png"), std::string::npos);
  EXPECT_EQ(run.err, "");
}

TEST_F(RenderCli, VersionNamesTheProgram) {
  const Outcome run = render("--version");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "z-render 1.85\n");
}

// One refused command line. `messagePart` is only a piece of the expected message, so the wording
// around it can change without touching the table.
struct BadArguments {
  const char* args;
  const char* messagePart;
};

TEST_F(RenderCli, BadArgumentsExitTwoWithOneMessageAndWriteNothing) {
  writeFile(at("bad.keys"), "# keys\n0 a\n\n5 Enter\n");
  writeFile(at("falling.keys"), "4 a\n3 b\n");
  const BadArguments cases[] = {
      {"--frobnicate", "unknown option \"--frobnicate\""},
      {"--seed 40000 --state s.json", "--seed needs an integer from -32768 to 32767"},
      {"--seed -32769 --state s.json", "-32768 to 32767"},
      {"--seed", "--seed needs a value"},
      {"--steps -1 --state s.json", "--steps needs"},
      {"--steps-per-second 0 --state s.json", "--steps-per-second needs a number greater than 0"},
      {"--start-time 25:00:00 --state s.json", "--start-time needs a time HH:MM:SS"},
      {"--keys missing.keys --state s.json", "cannot read the key file missing.keys"},
      {"--keys . --state s.json", "cannot read the key file ."},
      {"--keys bad.keys --state s.json", "bad.keys, line 4: unknown key token \"Enter\""},
      {"--keys falling.keys --state s.json", "line 2: step 3 is smaller"},
  };
  for (const BadArguments& c : cases) {
    const Outcome run = render(c.args);
    // Exit code 2 means that the command line or the key file was refused; outputs that cannot be
    // written give 1, as the tests further down expect.
    EXPECT_EQ(run.exitCode, 2) << c.args;
    EXPECT_NE(run.err.find(c.messagePart), std::string::npos) << c.args << ": " << run.err;
    // The first newline must also be the last character, which allows exactly one line. Empty text
    // would satisfy this too, because size() - 1 then wraps round to npos, so the message check
    // before it is needed.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
    EXPECT_FALSE(fs::exists(at("s.json"))) << c.args;
  }
}

// With no step run the picture stays all zeros, which leaves the layout of the file plain to
// check: 7 leading bytes, 16384 bytes of picture, then 1A at index 7 + 16384 = 16391. The whole is
// 16512 bytes, or 129 times 128.
TEST_F(RenderCli, ARunOfNoStepsWritesAnEmptyPicture) {
  const Outcome run = render("--seed 7 --steps 0 --pic p.PIC --state s.json");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string pic = readFile(at("p.PIC"));
  ASSERT_EQ(pic.size(), 16512u);
  // The length 7 is given because a string built from the bare literal would stop at its first
  // zero byte and hold only FD.
  EXPECT_EQ(pic.substr(0, 7), std::string("\xFD\x00\xB8\x00\x00\x00\x40", 7));
  EXPECT_EQ(pic.substr(7, 16384), std::string(16384, '\0'));
  EXPECT_EQ(pic[16391], '\x1A');
  const std::string state = readFile(at("s.json"));
  // The comma is part of the text looked for, so that a longer number such as 70 does not pass for
  // 7.
  EXPECT_NE(state.find("\"seed\": 7,"), std::string::npos);
  EXPECT_NE(state.find("\"stepsRun\": 0,"), std::string::npos);
  EXPECT_NE(state.find("\"patternsStarted\": 1,"), std::string::npos);
  EXPECT_NE(state.find("\"screenMode\": 1,"), std::string::npos);
}

// The folder is never made, so the output cannot be created, although the arguments are well
// formed: hence exit code 1 and not 2.
TEST_F(RenderCli, AnUnwritableOutputExitsOneNamingTheFile) {
  const Outcome run = render("--steps 0 --pic no-such-folder/p.PIC --state s.json");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("no-such-folder/p.PIC"), std::string::npos) << run.err;
  EXPECT_TRUE(fs::exists(at("s.json")));  // the other outputs are still written
  const Outcome png = render("--steps 0 --png no-such-folder/p.png");
  EXPECT_EQ(png.exitCode, 1);
  EXPECT_NE(png.err.find("no-such-folder/p.png"), std::string::npos) << png.err;
}

// Both rounds write under the same names, so the files are read into memory after each run, before
// the next one replaces them. Round 0 fills `first` and round 1 is compared with it.
TEST_F(RenderCli, TheSameRunTwiceGivesTheSameFiles) {
  writeFile(at("run.keys"), "10 a\n40 b\n40 p\n");
  const std::string outputs =
      "--pic p.PIC --png p.png --state s.json --text t.txt --sound-log l.txt";
  const std::vector<std::string> names = {"p.PIC", "p.png", "s.json", "t.txt", "l.txt"};
  std::vector<std::string> first;
  for (int i = 0; i < 2; ++i) {
    const Outcome run = render("--seed -123 --steps 300 --keys run.keys " + outputs);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> contents;
    for (const std::string& name : names) contents.push_back(readFile(at(name)));
    if (i == 0)
      first = contents;
    else
      EXPECT_EQ(contents, first);
  }
  // Index 2 is s.json, so this depends on the order of `names`. It also shows that none of the
  // script's keys cut the run short, which two equal but shortened runs would hide.
  EXPECT_NE(first[2].find("\"stepsRun\": 300,"), std::string::npos);
}

TEST_F(RenderCli, TheExitKeyEndsTheRunEarlyAndStillWritesTheOutputs) {
  writeFile(at("exit.keys"), "3 e\n");
  const Outcome run = render("--steps 1000 --keys exit.keys --state s.json");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // Steps 0..2 completed; the step whose command ends the run does not count.
  EXPECT_NE(readFile(at("s.json")).find("\"stepsRun\": 3,"), std::string::npos);
}

// The h at step 5 leads into a loop that waits for a further key, and the script has none left.
// The run must end there with exit code 0 instead of hanging, and only steps 0 to 4 count.
TEST_F(RenderCli, AWaitingLoopThatFindsTheScriptExhaustedEndsTheRunInTextMode) {
  writeFile(at("help.keys"), "5 h\n");
  const Outcome run = render("--steps 100 --keys help.keys --pic p.PIC --state s.json");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string state = readFile(at("s.json"));
  EXPECT_NE(state.find("\"stepsRun\": 5,"), std::string::npos);
  EXPECT_NE(state.find("\"screenMode\": 0,"), std::string::npos);
  // The picture went with the switch to text mode.
  EXPECT_EQ(readFile(at("p.PIC")).substr(7, 16384), std::string(16384, '\0'));
}

struct ClockCase {
  const char* args;
  const char* patternAge;
};

// Steps are numbered from 0, so 100 steps at 10 a second end with step 99 and meet new seconds at
// 10, 20, up to 90: age 9. One step more reaches step 100 and gives 10. Passing midnight changes
// nothing. At 0.5 a second each step lasts two seconds, yet steps 1 to 6 add one each, giving 6
// and not 12.
TEST_F(RenderCli, ThePatternAgesOncePerSimulatedSecond) {
  // A new second begins every F steps; the age counts the steps at which one began.
  const ClockCase cases[] = {
      {"--steps 100 --steps-per-second 10", "\"patternAge\": 9,"},
      {"--steps 100 --steps-per-second 10 --start-time 23:59:59", "\"patternAge\": 9,"},
      {"--steps 101 --steps-per-second 10", "\"patternAge\": 10,"},
      {"--steps 999", "\"patternAge\": 0,"},
      {"--steps 1001", "\"patternAge\": 1,"},
      {"--steps 7 --steps-per-second 0.5", "\"patternAge\": 6,"},
      // Step 33 at 1.1 a second is exactly 30 seconds on (in binary, 33 / 1.1 falls short).
      {"--steps 34 --steps-per-second 1.1", "\"patternAge\": 30,"},
  };
  for (const ClockCase& c : cases) {
    const Outcome run = render(std::string(c.args) + " --state s.json");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(readFile(at("s.json")).find(c.patternAge), std::string::npos) << c.args;
  }
}

TEST_F(RenderCli, TheTextFileHoldsTheTextScreenAndItsColours) {
  const Outcome run = render("--steps 0 --text t.txt");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string text = readFile(at("t.txt"));
  ASSERT_EQ(text.size(), 51u * 81u - 80u);  // 50 lines of 80 and a blank line, each ended
  EXPECT_EQ(text[25 * 81], '\n');
}

TEST_F(RenderCli, APictureConvertsToAPngAndABadOneIsRefused) {
  ASSERT_EQ(render("--steps 0 --pic p.PIC").exitCode, 0);
  const Outcome run = render("--pic-to-png p.PIC out.png --background 9 --palette 2");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(readFile(at("out.png")).substr(0, 8), "\x89PNG\r\n\x1a\n");

  // Cut to 1000 of its 16512 bytes, the picture is refused for its length.
  writeFile(at("short.PIC"), readFile(at("p.PIC")).substr(0, 1000));
  // Only the first byte differs from the good picture, so the size is right and the refusal can
  // come from that byte alone.
  writeFile(at("tagged.PIC"), "\xFE" + readFile(at("p.PIC")).substr(1));
  for (const char* bad : {"short.PIC", "tagged.PIC", "missing.PIC"}) {
    const Outcome refused = render(std::string("--pic-to-png ") + bad + " bad.png");
    EXPECT_EQ(refused.exitCode, 1) << bad;
    EXPECT_NE(refused.err.find(bad), std::string::npos) << refused.err;
    // A refused picture must not leave even an empty PNG behind. The three cases share the name
    // bad.png, so a file left by one would also fail those after it.
    EXPECT_FALSE(fs::exists(at("bad.png"))) << bad;
  }
  const Outcome unwritable = render("--pic-to-png p.PIC no-such-folder/out.png");
  EXPECT_EQ(unwritable.exitCode, 1);
  EXPECT_NE(unwritable.err.find("no-such-folder/out.png"), std::string::npos);
}

}  // namespace
