/*
 * These tests pin down how the desktop program reads its arguments and which folder it picks for
 * its data. Nearly all of them go through two helpers: one returns the parsed result, the other
 * turns a refusal into its message, so that expected errors can be compared as text. Tables of
 * cases cover values, defaults, repeated options, conflicts and the precedence of help. Where an
 * option has a counterpart in the headless runner, both parsers are run and their results
 * compared, so a change to one may need the same change in the other. The last test works on plain
 * values for the option and the environment, without parsing anything.
 */
#include "platform/cli/desktop_command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cli/command_line.h"
#include "platform/cli/data_folder.h"
#include "platform/pictures/color_picture.h"
#include "z-render/render_options.h"

namespace z::cli {
namespace {

using Action = DesktopCommandLine::Action;

// Lets a UsageError pass through, so a test that calls it outside a try block fails when arguments
// it expects to be accepted are refused.
DesktopCommandLine parse(const std::vector<std::string_view>& args) {
  return parseDesktopCommandLine(args);
}

// Gives the refusal's message, or "(accepted)" when nothing was thrown. An expected error that no
// longer comes therefore shows up as a mismatch of texts. Only UsageError is caught; another
// exception ends the test.
std::string usageError(const std::vector<std::string_view>& args) {
  try {
    parse(args);
  } catch (const UsageError& e) {
    return e.what();
  }
  return "(accepted)";
}

TEST(DesktopCommandLine, NoOptionsIsTheProgramAsItAlwaysStartedAtThePeriodPace) {
  const DesktopCommandLine c = parse({});
  EXPECT_EQ(c.action, Action::Run);
  EXPECT_FALSE(c.options.fullScreen || c.options.autoRun || c.options.mute || c.options.stats);
  EXPECT_EQ(c.options.speed, kPeriodSpeed);
  EXPECT_FALSE(c.options.seed);
  // Tests that no folder was given at all. The fallback to the environment belongs to dataFolder,
  // not to the parser.
  EXPECT_FALSE(c.options.drives);
  EXPECT_EQ(c.options.scale, ScaleMode::Sharp);
  EXPECT_EQ(c.options.look, Look::Exact);
}

TEST(DesktopCommandLine, TheLookIsExactOrFineAndTheTerminalHasOnlyTheExactOne) {
  // The case with fine, then exact, then --terminal shows that the conflict is judged on the look
  // left at the end: the later exact replaces fine, so the terminal is accepted.
  const struct {
    std::vector<std::string_view> args;
    std::string outcome;  // the look read, or the usage error
  } cases[] = {
      {{"--look", "fine"}, "fine"},
      {{"--look=exact"}, "exact"},
      {{"--look", "fine", "--root"}, "fine"},
      {{"--look", "fine", "--look", "exact", "--terminal"}, "exact"},
      {{"--look", "Fine"}, "--look needs exact or fine, not \"Fine\""},
      {{"--look"}, "--look needs a value"},
      {{"--terminal=sixel", "--look", "fine"},
       "--look fine needs a window or a screen saver, not --terminal"},
  };
  for (const auto& c : cases) {
    std::string outcome;
    try {
      // The look becomes a word here so that accepted and refused cases can share the one outcome
      // column.
      outcome = parse(c.args).options.look == Look::Fine ? "fine" : "exact";
    } catch (const UsageError& e) {
      outcome = e.what();
    }
    EXPECT_EQ(outcome, c.outcome) << c.args.front() << " " << c.args.back();
  }
  // The same pair without --help is a usage error; asking for help comes before the check for
  // conflicts.
  EXPECT_EQ(parse({"--terminal", "--look", "fine", "--help"}).action, Action::Help);
}

TEST(DesktopCommandLine, EveryOptionIsRead) {
  const DesktopCommandLine c =
      parse({"--fullscreen", "--speed", "250", "--scale", "integer", "--seed", "-5", "--autorun",
             "--drives", "/tmp/d", "--mute", "--stats"});
  EXPECT_EQ(c.action, Action::Run);
  EXPECT_TRUE(c.options.fullScreen && c.options.autoRun && c.options.mute && c.options.stats);
  EXPECT_EQ(c.options.speed, 250);
  EXPECT_EQ(c.options.scale, ScaleMode::Integer);
  // A value may begin with a dash: "-5" after --seed is taken as the number, not as another
  // option.
  EXPECT_EQ(c.options.seed, -5);
  EXPECT_EQ(c.options.drives, "/tmp/d");
}

TEST(DesktopCommandLine, SpeedAndScaleValues) {
  const struct {
    std::vector<std::string_view> args;
    // Empty stands for max, which has no number of its own; period gives kPeriodSpeed, the same as
    // leaving the option out.
    std::optional<int> speed;
    ScaleMode scale;
  } cases[] = {
      {{"--speed", "1"}, 1, ScaleMode::Sharp},
      {{"--speed", "1000000"}, 1'000'000, ScaleMode::Sharp},
      {{"--speed", "period"}, kPeriodSpeed, ScaleMode::Sharp},
      {{"--speed", "max"}, std::nullopt, ScaleMode::Sharp},
      {{"--speed", "60", "--speed", "max"}, std::nullopt, ScaleMode::Sharp},
      {{"--speed=60", "--scale=nearest"}, 60, ScaleMode::Nearest},
      {{"--scale", "sharp"}, kPeriodSpeed, ScaleMode::Sharp},
  };
  for (const auto& c : cases) {
    const DesktopOptions options = parse(c.args).options;
    EXPECT_EQ(options.speed, c.speed) << c.args.front();
    EXPECT_EQ(options.scale, c.scale) << c.args.front();
  }
}

TEST(DesktopCommandLine, TerminalPictures) {
  // Without the option no picture is set, which differs from Auto, the result of a bare
  // --terminal.
  EXPECT_FALSE(parse({}).options.terminal);
  const struct {
    std::string_view arg;
    TerminalPicture picture;
  } cases[] = {
      {"--terminal", TerminalPicture::Auto},
      {"--terminal=auto", TerminalPicture::Auto},
      {"--terminal=symbols", TerminalPicture::Symbols},
      {"--terminal=sixel", TerminalPicture::Sixel},
      {"--terminal=kitty", TerminalPicture::Kitty},
  };
  for (const auto& c : cases) EXPECT_EQ(parse({c.arg}).options.terminal, c.picture) << c.arg;
  // The picture follows "=" only: a next argument is an argument of its own.
  EXPECT_EQ(usageError({"--terminal", "sixel"}), "unexpected argument \"sixel\"");
  // Names are matched with their case, so "Sixel" is refused although "sixel" is known.
  EXPECT_EQ(usageError({"--terminal=Sixel"}),
            "--terminal needs auto, symbols, sixel or kitty, not \"Sixel\"");
}

// Screenshots at 4:3 unless asked for natively; a recording's zoom enlarges its pixels exactly
// as z-render's --zoom N, or --aspect, does for its GIF.
TEST(DesktopCommandLine, ScreenshotSizeAndRecordingZoom) {
  EXPECT_EQ(parse({}).options.screenshotSize, ScreenshotSize::Shown);
  EXPECT_EQ(parse({"--screenshot-size=native"}).options.screenshotSize, ScreenshotSize::Native);
  EXPECT_EQ(parse({"--screenshot-size", "shown"}).options.screenshotSize, ScreenshotSize::Shown);
  const struct {
    std::vector<std::string_view> desktop;
    std::vector<std::string_view> headless;
  } cases[] = {
      {{}, {}},
      {{"--record-zoom", "3"}, {"--zoom", "3"}},
      {{"--record-zoom=10"}, {"--zoom", "10"}},
      {{"--record-zoom", "4:3"}, {"--aspect"}},
      {{"--record-zoom", "4:3", "--record-zoom", "2"}, {"--zoom", "2"}},  // the last counts
  };
  for (const auto& c : cases) {
    const DesktopOptions options = parse(c.desktop).options;
    std::vector<std::string_view> render{"--png", "p.png"};
    render.insert(render.end(), c.headless.begin(), c.headless.end());
    // The resulting pixel scales are compared because the desktop's 4:3 is a value of
    // --record-zoom while the runner has a separate --aspect. In the last case the later 2 must
    // also cancel the aspect set by the earlier 4:3, or the scales would differ.
    EXPECT_EQ(pictures::pixelScaleFor(options.recordZoom, options.recordAspect),
              headless::parseCommandLine(render).run.pixelScale)
        << (c.desktop.empty() ? "no option" : c.desktop.back());
  }
}

TEST(DesktopCommandLine, HelpWinsAnywhereAndVersionOtherwise) {
  // A speed of 0 is a usage error by itself, yet --help after it still wins.
  EXPECT_EQ(parse({"--speed", "0", "--help"}).action, Action::Help);
  EXPECT_EQ(parse({"--version", "--help"}).action, Action::Help);
  EXPECT_EQ(parse({"--mute", "--version"}).action, Action::Version);
}

TEST(DesktopCommandLine, BadArgumentsSayWhatIsWrong) {
  const struct {
    std::vector<std::string_view> args;
    // The whole message or just a telling part of it, since it is searched for in the error.
    // Several cases sit just outside a range: 0 and 1000001 for the speed, 11 for the zoom, 32768
    // for the seed.
    const char* message;
  } cases[] = {
      {{"--frobnicate"}, "unknown option \"--frobnicate\""},
      {{"picture.PIC"}, "unexpected argument \"picture.PIC\""},
      {{"--speed"}, "--speed needs a value"},
      {{"--speed", "0"},
       "--speed needs steps a second from 1 to 1000000, max or period, not \"0\""},
      {{"--speed", "1000001"}, "not \"1000001\""},
      {{"--speed", "fast"}, "not \"fast\""},
      {{"--speed", "60.5"}, "not \"60.5\""},
      {{"--scale", "smooth"}, "--scale needs sharp, integer or nearest, not \"smooth\""},
      {{"--screenshot-size", "1600x1200"},
       "--screenshot-size needs shown or native, not \"1600x1200\""},
      {{"--record-zoom", "0"}, "--record-zoom needs a whole factor from 1 to 10, or 4:3"},
      {{"--record-zoom", "11"}, "not \"11\""},
      {{"--record-zoom", "16:9"}, "not \"16:9\""},
      {{"--seed", "32768"}, "--seed needs an integer from -32768 to 32767, not \"32768\""},
      {{"--drives", ""}, "--drives needs a non-empty name"},
      {{"--mute=yes"}, "--mute takes no value"},
      {{"--terminal", "--root"}, "--terminal and --root cannot go together"},
      {{"--root", "--window-id", "0x400001"}, "--root and --window-id cannot go together"},
      {{"--window-id=7", "--terminal=sixel"}, "--terminal and --window-id cannot go together"},
      {{"--terminal", "--fullscreen"}, "--fullscreen and --terminal cannot go together"},
      {{"--root", "--fullscreen"}, "--fullscreen and --root cannot go together"},
  };
  for (const auto& c : cases) {
    // "(accepted)" contains none of the expected messages, so a case that is wrongly accepted
    // fails here too.
    EXPECT_NE(usageError(c.args).find(c.message), std::string::npos)
        << c.args.front() << ": " << usageError(c.args);
  }
}

TEST(DesktopCommandLine, SharedOptionsReadAsInTheHeadlessRunner) {
  for (const std::string_view seed : {"-32768", "32767", "32768", "x", ""}) {
    // For a seed that both parsers accept, these two stay empty and the comparison inside the try
    // does the checking.
    std::string desktop;
    std::string headless;
    try {
      EXPECT_EQ(parse({"--seed", seed}).options.seed,
                headless::parseCommandLine(std::vector<std::string_view>{"--seed", seed}).run.seed);
    } catch (const UsageError& e) {
      desktop = usageError({"--seed", seed});
      headless = e.what();
    }
    EXPECT_EQ(desktop, headless) << seed;
  }
}

TEST(DesktopCommandLine, HelpListsEveryOptionWithTheRealPeriodSpeed) {
  const std::string usage = desktopUsage();
  // The list is kept by hand: an option is looked for in the help only once it is named here.
  for (const char* option :
       {"--fullscreen", "--speed N|max|period", "--scale", "--seed N", "--autorun", "--drives DIR",
        "--mute", "--stats", "--terminal[=auto|symbols|sixel|kitty]", "--look exact|fine", "--help",
        "--version"}) {
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  }
  // The number comes from the constant, so the help cannot keep an old speed when it changes. The
  // bracket and comma around it stop a longer number from matching.
  EXPECT_NE(usage.find("period (" + std::to_string(kPeriodSpeed) + ","), std::string::npos);
  EXPECT_EQ(desktopVersion(), "z 1.85");
}

TEST(DataFolder, TheOptionThenZDrivesThenTheUsersDataHome) {
  const struct {
    std::optional<std::filesystem::path> option;
    // In the three variables a null pointer stands for one that is not set. An empty text is
    // passed over in the same way.
    const char* zDrives;
    const char* xdgDataHome;
    const char* home;
    // The option and zDrives are used as they stand, while the data home gets "/z" added and the
    // home "/.local/share/z". With nothing usable left, the result is the current folder.
    const char* expected;
  } cases[] = {
      {"/given", "/env", "/xdg", "/home/u", "/given"},
      {std::nullopt, "/env", "/xdg", "/home/u", "/env"},
      {std::nullopt, "", "/xdg", "/home/u", "/xdg/z"},
      {std::nullopt, nullptr, "/xdg", "/home/u", "/xdg/z"},
      {std::nullopt, nullptr, nullptr, "/home/u", "/home/u/.local/share/z"},
      // A relative data home is not valid and so is not used.
      {std::nullopt, nullptr, "relative", "/home/u", "/home/u/.local/share/z"},
      {std::nullopt, nullptr, "", "", "."},
  };
  // The values are handed in directly, so no case has to change the environment of the test
  // process.
  for (const auto& c : cases) {
    EXPECT_EQ(dataFolder({c.option, c.zDrives, c.xdgDataHome, c.home}), c.expected) << c.expected;
  }
}

}  // namespace
}  // namespace z::cli
