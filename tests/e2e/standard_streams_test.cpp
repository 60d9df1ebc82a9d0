// The standard streams as both programs meet them: closed at start, or unable to take what
// is written to them.
#include <gtest/gtest.h>

#include <string>

#include "support/render_fixture.h"

namespace {

using z::test::Outcome;
using z::test::readFile;
using z::test::RenderCli;

// Without a display, so that a z that did start would end at once.
class StandardStreams : public RenderCli {
 protected:
  Outcome withoutDisplay(const std::string& command) const {
    return shell("env -u DISPLAY -u WAYLAND_DISPLAY " + command);
  }
};

TEST_F(StandardStreams, AClosedStandardOutputTakesNothingMeantForItIntoAFileBeingWritten) {
  // The GIF stays open for the whole run, and the picture is streamed while it is.
  const std::string render = "'" Z_RENDER_PATH "' --seed 7 --steps 300 --gif-every 50 --pic -";
  ASSERT_EQ(withoutDisplay(render + " --gif open.gif >/dev/null").exitCode, 0);
  const Outcome closed = withoutDisplay(render + " --gif closed.gif >&- <&-");
  EXPECT_EQ(closed.exitCode, 0) << closed.err;
  EXPECT_EQ(readFile(at("closed.gif")), readFile(at("open.gif")));
  EXPECT_EQ(withoutDisplay("'" Z_APP_PATH "' --version >&- <&-").exitCode, 0);
}

TEST_F(StandardStreams, OutputThatCannotBeWrittenFailsWithAMessage) {
  for (const char* command :
       {"'" Z_RENDER_PATH "' --help", "'" Z_RENDER_PATH "' --version",
        "'" Z_RENDER_PATH "' --steps 10 --digest", "'" Z_RENDER_PATH "' --steps 10 --state -",
        "'" Z_APP_PATH "' --help", "'" Z_APP_PATH "' --version"}) {
    const Outcome run = withoutDisplay(std::string(command) + " >/dev/full");
    EXPECT_EQ(run.exitCode, 1) << command;
    EXPECT_NE(run.err.find(": cannot write the standard output: No space left on device\n"),
              std::string::npos)
        << command << ": " << run.err;
  }
}

}  // namespace
