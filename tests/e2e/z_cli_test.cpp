// z's command line as a user meets it: help, version and refused arguments, none of which
// opens a window.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "support/render_fixture.h"

namespace {

using z::test::Outcome;
using z::test::readFile;
using z::test::RenderCli;

class ZCli : public RenderCli {
 protected:
  // No display, so that a z that did start would fall back to the terminal and end at once.
  Outcome z(const std::string& args) const {
    const std::string command =
        "cd '" + at("").string() + "' && env -u DISPLAY -u WAYLAND_DISPLAY" +
        " XDG_DATA_HOME=/xdg '" Z_APP_PATH "' " + args + " >stdout.txt 2>stderr.txt </dev/null";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status)) << command;
    return {WEXITSTATUS(status), readFile(at("stdout.txt")), readFile(at("stderr.txt"))};
  }
};

TEST_F(ZCli, HelpGivesOptionsKeysAndWhereFilesGo) {
  const Outcome run = z("--speed 60 --help");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  for (const char* part :
       {"Usage: z [OPTION]...", "--speed N|max|period", "Ctrl+F12", "Here that is /xdg/z\n"}) {
    EXPECT_NE(run.out.find(part), std::string::npos) << part;
  }
  EXPECT_NE(z("--drives /d --help").out.find("Here that is /d\n"), std::string::npos);
}

TEST_F(ZCli, VersionNamesTheProgram) {
  const Outcome run = z("--version");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "z 1.85\n");
}

TEST_F(ZCli, ABadArgumentIsOneLineAndExitTwo) {
  for (const char* args : {"--bogus", "--speed 0", "--scale big", "--seed", "extra"}) {
    const Outcome run = z(args);
    EXPECT_EQ(run.exitCode, 2) << args;
    EXPECT_EQ(run.out, "") << args;
    EXPECT_TRUE(run.err.starts_with("z: ")) << args << ": " << run.err;
    EXPECT_NE(run.err.find("(z --help shows the usage)\n"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
  }
}

}  // namespace
