// A pattern code printed in one run starts that pattern again in another: the replay's
// picture after K steps is the original's K steps after the pattern began.
#include <gtest/gtest.h>

#include <string>

#include "support/render_fixture.h"

namespace z::test {
namespace {

struct ReplayCase {
  const char* name;
  int seed;
  const char* keys;  // a key script, or "" for none
  int codeAt;        // the step count of the run that prints the code
  int replaySteps;
};

// The step at which the pattern on screen began, from a --state file.
long patternStartStep(const std::string& state) {
  const std::string key = "\"patternStartStep\": ";
  const std::size_t at = state.find(key);
  EXPECT_NE(at, std::string::npos);
  return std::stol(state.substr(at + key.size()));
}

std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

class PatternCode : public RenderCli {
 protected:
  // The code of the pattern on screen after `c.codeAt` steps, and the step it began at.
  std::pair<std::string, long> codeOf(const ReplayCase& c) {
    std::string args = "--seed " + std::to_string(c.seed) + " --print-pattern --state s.json";
    if (*c.keys != '\0') args += " --keys keys.txt";
    const Outcome run = render(args + " --steps " + std::to_string(c.codeAt));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return {firstLine(run.out), patternStartStep(readFile(at("s.json")))};
  }
};

TEST_F(PatternCode, AReplayDrawsWhatTheOriginalDrewAfterThePatternBegan) {
  const ReplayCase cases[] = {
      {"first pattern", 3, "", 1200, 2500},
      {"later pattern, tenth step of a second", 21, "400 space\n1009 space\n", 1500, 2000},
      // AutoRun: boredom ends patterns; the replay keeps their seconds and starts the same
      // patterns after it, with the colours and points the ring still holds.
      {"AutoRun, across later patterns", 12, "0 a\n", 20000, 15000},
      {"AutoRun with drift", 5, "0 a\n", 9000, 9000},
      {"after the last pattern came back", 7, "300 space\n700 l\n", 900, 3000},
      {"after a tailored change", 29,
       "500 t\n500 down\n500 down\n500 down\n500 down\n500 enter\n500 type:41\n500 enter\n"
       "500 esc\n",
       800, 2500},
      {"after clearing the screen", 16, "200 k\n600 c\n", 650, 2000},
  };
  for (const ReplayCase& c : cases) {
    SCOPED_TRACE(c.name);
    writeFile(at("keys.txt"), c.keys);
    const auto [code, began] = codeOf(c);
    ASSERT_EQ(code.substr(0, 2), "z1");
    EXPECT_LE(code.size(), 200u);
    std::string original = "--seed " + std::to_string(c.seed) + " --pic o.pic --steps " +
                           std::to_string(began + c.replaySteps);
    if (*c.keys != '\0') original += " --keys keys.txt";
    ASSERT_EQ(render(original).exitCode, 0);
    const Outcome replay = render("--pattern " + code + " --pic r.pic --print-pattern --steps " +
                                  std::to_string(c.replaySteps));
    ASSERT_EQ(replay.exitCode, 0) << replay.err;
    EXPECT_TRUE(readFile(at("o.pic")) == readFile(at("r.pic")));
    if (c.replaySteps < 5000) {
      // Still the same pattern: its code is the one it was started from.
      EXPECT_EQ(firstLine(replay.out), code);
    }
  }
}

TEST_F(PatternCode, TheStateNamesTheStepThePatternOnScreenBegan) {
  // 'c' at step 600 is read at its end: the pattern on screen begins with step 601; a new
  // pattern asked for in step 900 begins with step 901 (once a step is left to run it).
  writeFile(at("keys.txt"), "600 c\n900 space\n");
  const struct {
    int steps;
    long began;
  } cases[] = {{0, 0}, {600, 0}, {601, 601}, {901, 601}, {902, 901}};
  for (const auto& c : cases) {
    ASSERT_EQ(render("--keys keys.txt --state s.json --steps " + std::to_string(c.steps)).exitCode,
              0);
    EXPECT_EQ(patternStartStep(readFile(at("s.json"))), c.began) << c.steps;
  }
}

TEST_F(PatternCode, AMistypedOrForeignCodeIsRefusedAndNothingRuns) {
  const Outcome good = render("--seed 9 --steps 10 --print-pattern");
  const std::string code = firstLine(good.out);
  std::string typo = code;
  typo[code.size() / 2] = typo[code.size() / 2] == 'A' ? 'B' : 'A';
  std::string swapped = code;
  std::swap(swapped[4], swapped[5]);
  const struct {
    std::string code;
    const char* says;
  } cases[] = {
      {typo, "check does not match"}, {code.substr(0, code.size() - 1), "pattern code"},
      {code + "A", "pattern code"},   {"z2" + code.substr(2), "version 2"},
      {"hello", "no pattern code"},   {code.substr(0, 6) + "%" + code.substr(7), "character"},
  };
  for (const auto& c : cases) {
    if (c.code == code) continue;  // a swap of two equal characters
    const Outcome run = render("--pattern '" + c.code + "' --png p.png");
    EXPECT_EQ(run.exitCode, 2) << c.code;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(at("p.png")));
  }
  if (swapped != code) {
    EXPECT_EQ(render("--pattern '" + swapped + "'").exitCode, 2);
  }
  EXPECT_EQ(render("--pattern " + code + " --start-time 10:00:00").exitCode, 2);
}

}  // namespace
}  // namespace z::test
