// The standard streams as both programs meet them: closed at start, or unable to take what
// is written to them.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "support/render_fixture.h"

namespace {

using z::test::Outcome;
using z::test::readFile;
using z::test::RenderCli;

class StandardStreams : public RenderCli {
 protected:
  // A shell command in the test's folder, without a display; its standard error is kept.
  Outcome shell(const std::string& command) const {
    const std::string line = "cd '" + at("").string() + "' && env -u DISPLAY -u WAYLAND_DISPLAY " +
                             command + " 2>stderr.txt";
    const int status = std::system(line.c_str());
    EXPECT_TRUE(WIFEXITED(status)) << line;
    return {WEXITSTATUS(status), "", readFile(at("stderr.txt"))};
  }
};

TEST_F(StandardStreams, AClosedStandardOutputTakesNothingMeantForItIntoAFileBeingWritten) {
  // The GIF stays open for the whole run, and the picture is streamed while it is.
  const std::string run = "'" Z_RENDER_PATH "' --seed 7 --steps 300 --gif-every 50 --pic -";
  ASSERT_EQ(shell(run + " --gif open.gif >/dev/null").exitCode, 0);
  const Outcome closed = shell(run + " --gif closed.gif >&- <&-");
  EXPECT_EQ(closed.exitCode, 0) << closed.err;
  EXPECT_EQ(readFile(at("closed.gif")), readFile(at("open.gif")));
  EXPECT_EQ(shell("'" Z_APP_PATH "' --version >&- <&-").exitCode, 0);
}

TEST_F(StandardStreams, OutputThatCannotBeWrittenFailsWithAMessage) {
  for (const char* command :
       {"'" Z_RENDER_PATH "' --help", "'" Z_RENDER_PATH "' --version",
        "'" Z_RENDER_PATH "' --steps 10 --digest", "'" Z_RENDER_PATH "' --steps 10 --state -",
        "'" Z_APP_PATH "' --help", "'" Z_APP_PATH "' --version"}) {
    const Outcome run = shell(std::string(command) + " >/dev/full");
    EXPECT_EQ(run.exitCode, 1) << command;
    EXPECT_NE(run.err.find(": cannot write the standard output: No space left on device\n"),
              std::string::npos)
        << command << ": " << run.err;
  }
}

}  // namespace
