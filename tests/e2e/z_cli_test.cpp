// z's command line as a user meets it: help, version and refused arguments, none of which
// opens a window.
#include <gtest/gtest.h>

#include <string>

#include "support/render_fixture.h"

namespace {

using z::test::Outcome;
using z::test::RenderCli;

class ZCli : public RenderCli {
 protected:
  // No display, so that a z that did start would fall back to the terminal and end at once.
  // `environment`: what env makes of the environment besides.
  Outcome z(const std::string& args, const std::string& environment = "") const {
    return shell("env -u DISPLAY -u WAYLAND_DISPLAY " + environment +
                 " XDG_DATA_HOME=/xdg '" Z_APP_PATH "' " + args + " >stdout.txt </dev/null");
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

// The screen saver is z's own saver program, which z becomes: the saver reads the daemon's
// window and the options again, and z without it beside or installed says what is missing.
TEST_F(ZCli, TheScreenSaverIsTheProgramZBecomes) {
  const Outcome window = z("--root", "XSCREENSAVER_WINDOW=nonsense");
  EXPECT_EQ(window.exitCode, 2);
  EXPECT_EQ(window.err, "z: XSCREENSAVER_WINDOW=\"nonsense\" is not a window id\n");
  const Outcome pattern = z("--root --pattern nonsense");
  EXPECT_EQ(pattern.exitCode, 2);
  EXPECT_TRUE(pattern.err.starts_with("z: --pattern: ")) << pattern.err;

  ASSERT_EQ(shell("mkdir -p alone/bin && cp '" Z_APP_PATH "' alone/bin/z").exitCode, 0);
  const Outcome alone = shell("env -u DISPLAY alone/bin/z --root");
  EXPECT_EQ(alone.exitCode, 1);
  EXPECT_NE(alone.err.find("z: cannot start the screen saver " + at("alone").string() +
                           "/libexec/z/z-saver: No such file or directory\n"),
            std::string::npos)
      << alone.err;
}

TEST_F(ZCli, ATerminalThatCannotMoveItsCursorIsRefusedBeforeAnythingIsSent) {
  const struct {
    const char* environment;
    const char* why;
  } cases[] = {
      {"TERM=dumb", "TERM=dumb says it cannot"},
      {"-u TERM", "TERM is not set to say it can"},
      {"TERM=", "TERM is not set to say it can"},
  };
  for (const auto& c : cases) {
    const Outcome run = z("--terminal --mute", c.environment);
    EXPECT_EQ(run.exitCode, 1) << c.environment;
    EXPECT_EQ(run.out, "") << c.environment;
    EXPECT_EQ(run.err,
              std::string("z: the terminal must be able to move its cursor, and ") + c.why + "\n");
  }
}

TEST_F(ZCli, WithoutADisplayOnlyZSpeaks) {
  // The end of the input ends the no-display message at once.
  const Outcome run = z("--mute", "-u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER TERM=xterm");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
}

}  // namespace
