// The terminal shows what z-render computes: the same program runs headless with the terminal
// screen watching it (drawing now and then, as the terminal host does), and the cells the
// terminal is left with must equal a fresh terminal painting of z-render's picture file and
// state, or of its text screen, for the same seed and keys.
#include <gtest/gtest.h>

#include <regex>

#include "display/program_end.h"
#include "headless/watched_machine.h"
#include "model/program.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/screen_image.h"
#include "platform/terminal/terminal_screen.h"
#include "present/cp437.h"
#include "present/screen_snapshot.h"
#include "shell/run.h"
#include "support/render_fixture.h"
#include "terminal/terminal_replay.h"

namespace z::terminal {
namespace {

using test::readFile;
using test::TerminalReplay;
using test::writeFile;

// The headless machine, with a terminal looking on at every `every`-th screen it is shown.
class WatchedHost final : public test::WatchedMachine {
 public:
  // The replay starts with the same size that show() later passes to screen_, so cursor positions
  // in the bytes fall on the right cells.
  WatchedHost(headless::HeadlessHost& machine, TerminalSize size, ColorDepth depth, int every)
      : WatchedMachine(machine),
        size_(size),
        screen_({depth, PictureMode::Symbols}),
        terminal_(size.columns, size.rows),
        every_(every) {}

  // Counts before testing, so with every_ at 97 the first screen drawn is the 97th, then the
  // 194th. The screens between are skipped, so one update has to carry all their changes.
  void present(const Screen& screen) override {
    if (++presents_ % every_ == 0) show(screen);
  }
  void show(const Screen& screen) {
    // The three steps form a chain: screen_ works out its bytes from what it sent before, so each
    // result must reach this same terminal_, in order. A dropped update would leave the replay
    // behind for good.
    present::captureSnapshot(screen, snapshot_);
    const std::string bytes = screen_.update(snapshot_, size_);
    bytesSent_ += bytes.size();
    terminal_.feed(bytes);
  }
  const TerminalReplay& terminal() const { return terminal_; }
  std::size_t bytesSent() const { return bytesSent_; }

 private:
  TerminalSize size_;
  TerminalScreen screen_;
  TerminalReplay terminal_;
  present::ScreenSnapshot snapshot_;
  int every_;
  int presents_ = 0;
  std::size_t bytesSent_ = 0;
};

// Searches the JSON text for the quoted name followed by an integer. The quotes on both sides keep
// "palette" from matching inside a longer name. A missing field is reported by name, then
// std::stoi throws on the empty match.
int stateField(const std::string& state, const std::string& name) {
  std::smatch match;
  const std::regex field("\"" + name + "\": *(-?[0-9]+)");
  EXPECT_TRUE(std::regex_search(state, match, field)) << name;
  return std::stoi(match[1]);
}

// One run, described once for both sides: seed, steps and keys go to z-render and to the watched
// machine alike, while size and depth concern only the terminal.
struct WatchedRun {
  const char* name;
  int seed;
  int steps;
  const char* keys;
  TerminalSize size;
  ColorDepth depth;
};

// Without this, GoogleTest would print the struct as raw bytes when a case fails.
void PrintTo(const WatchedRun& run, std::ostream* out) { *out << run.name; }

// RenderCli is the fixture, so the parameter comes in through WithParamInterface rather than
// TestWithParam.
class TerminalMatchesRender : public test::RenderCli,
                              public ::testing::WithParamInterface<WatchedRun> {
 protected:
  // The same run in this process, watched by a terminal; returns what it was left showing.
  TerminalReplay watchedRun(const WatchedRun& run, std::size_t* bytesSent = nullptr) {
    headless::HeadlessHost machine(headless::parseKeyScript(run.keys),
                                   headless::SimulatedClock(12 * 3600, {}), run.steps);
    WatchedHost host(machine, run.size, run.depth, 97);
    Program program(host, at("watched"));
    runUntilEnd(program, {.seed = static_cast<i16>(run.seed)});
    host.show(program.display.screen);  // the last picture, as the next frame shows it
    if (bytesSent != nullptr) *bytesSent = host.bytesSent();
    // Returns a copy, because host and the terminal inside it end with this function.
    return host.terminal();
  }

  // Returns void because ASSERT_EQ can only be used in a function that returns nothing.
  void renderOutputs(const WatchedRun& run) {
    writeFile(at("keys.txt"), run.keys);
    const test::Outcome outcome =
        render("--seed " + std::to_string(run.seed) + " --steps " + std::to_string(run.steps) +
               " --keys keys.txt --pic out.pic --state state.json "
               "--text screen.txt");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
  }
};

TEST_P(TerminalMatchesRender, TheTerminalIsLeftShowingZRendersScreen) {
  const WatchedRun& run = GetParam();
  // The watched program gets a directory of its own, made before it starts, apart from the files
  // z-render writes.
  std::filesystem::create_directories(at("watched"));
  renderOutputs(run);
  const TerminalReplay watched = watchedRun(run);

  const std::string state = readFile(at("state.json"));
  present::ScreenSnapshot expected;
  expected.mode = stateField(state, "screenMode");
  if (expected.mode == kGraphicsMode) {
    const std::string pic = readFile(at("out.pic"));
    // The video buffer follows the first 7 bytes of the file; the size check keeps the copy below
    // from reading past the end.
    ASSERT_GE(pic.size(), 7u + kVideoBufferSize);
    std::copy_n(pic.begin() + 7, kVideoBufferSize, expected.videoBuffer.begin());
    // An active third palette overrides the palette field: with thirdPaletteActive at 1 and
    // palette at 0, index 2 is used.
    const int palette =
        stateField(state, "thirdPaletteActive") == 1 ? 2 : stateField(state, "palette");
    expected.pixelColors = headless::pixelColorsFor(stateField(state, "backgroundColor"), palette);
  } else {
    // The text dump: 25 lines of characters, a blank line, 25 lines of colours.
    const std::string text = readFile(at("screen.txt"));
    for (int row = 1; row <= kTextRows; ++row) {
      for (int column = 1; column <= kTextColumns; ++column) {
        // A line takes kTextColumns + 1 bytes with its line break, and the blank line adds one
        // more. With 80 columns the colour of row 1, column 1 is at 25 * 81 + 1 = 2026.
        const auto at = [&](int line, int blankLinesBefore) {
          return text[static_cast<std::size_t>(line * (kTextColumns + 1) + blankLinesBefore +
                                               column - 1)];
        };
        // Each colour is a single hexadecimal digit, so 'E' becomes 14.
        const char color = at(kTextRows + row - 1, 1);
        expected.cells[textCellIndex(row, column)] = {
            static_cast<std::uint8_t>(at(row - 1, 0)),
            static_cast<std::uint8_t>(std::stoi(std::string(1, color), nullptr, 16))};
      }
    }
  }
  // This terminal gets a single full painting, so anything the partial updates left stale in the
  // watched one shows up as a difference.
  TerminalReplay fresh(run.size.columns, run.size.rows);
  fresh.feed(TerminalScreen({run.depth, PictureMode::Symbols}).update(expected, run.size));

  int differing = 0;
  // Counts cells with a symbol or a background other than black, so that two empty screens cannot
  // pass as a match.
  int painted = 0;
  for (int row = 0; row < run.size.rows; ++row) {
    for (int column = 0; column < run.size.columns; ++column) {
      const TerminalCell& cell = fresh.cells().at(column, row);
      if (!cell.blank() || cell.background != 0) ++painted;
      if (!watched.cells().at(column, row).looksLike(cell)) ++differing;
    }
  }
  EXPECT_EQ(differing, 0);
  EXPECT_GT(painted, 20) << "the run should leave something to see";
}

// The sizes lie below, at and above the 80 by 25 text screen, in both colour depths. The names
// become test names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    SeedsKeysAndSizes, TerminalMatchesRender,
    ::testing::Values(
        WatchedRun{"Seed5At100x30", 5, 2500, "", {100, 30}, ColorDepth::Ansi16},
        WatchedRun{"PaletteBackgroundAndClearAt64x20",
                   7,
                   3000,
                   "500 p\n900 b\n1500 c\n2200 p\n",
                   {64, 20},
                   ColorDepth::Direct},
        WatchedRun{"ThirdPaletteKeepingGenerations",
                   11,
                   4000,
                   "10 k\n20 p\n30 p\n",
                   {132, 43},
                   ColorDepth::Direct},
        WatchedRun{"GlobalTailorScreenAt90x28", 3, 400, "300 t\n", {90, 28}, ColorDepth::Ansi16},
        WatchedRun{"DotScreenAt80x25", 3, 400, "300 t\n301 tab\n", {80, 25}, ColorDepth::Direct}),
    [](const ::testing::TestParamInfo<WatchedRun>& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace z::terminal
