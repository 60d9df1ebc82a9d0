// The playlist plays every pattern once a round in a shuffled order, and the collection built
// into the program is one it can play.
#include "shell/pattern_playlist.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "shell/main_loop.h"
#include "shell/program_fixture.h"
#include "shell/startup.h"

namespace z::test {
namespace {

// Checks the order in which a playlist plays its patterns, the reading of a text of codes, and
// that the built-in collection has no duplicates. threePatterns() restarts the program for each
// seed and passes its pattern through a code and back; it leaves the program at seed 3, so a test
// starts it again afterwards.
class PatternPlaylistTest : public ProgramTest {
 protected:
  // The codes of the first patterns of seeds 1, 2, 3.
  std::vector<PatternCode> threePatterns() {
    std::vector<PatternCode> patterns;
    for (const int seed : {1, 2, 3}) {
      startUp(program, {.seed = static_cast<i16>(seed)});
      patterns.push_back(decodePatternCode(currentPatternCode(program)));
    }
    return patterns;
  }
};

TEST_F(PatternPlaylistTest, EveryPatternPlaysOnceARoundAndAutoRunStays) {
  const std::vector<PatternCode> patterns = threePatterns();
  PatternPlaylist playlist(patterns, 99);
  // A code carries autoRun as well, and these were made without asking for it, so the 1 expected
  // below must be kept from the running program.
  startUp(program, {.seed = 5, .autoRun = true});
  for (int round = 0; round < 3; ++round) {
    std::set<std::uint32_t> played;
    for (int i = 0; i < 3; ++i) {
      playlist.startNext(program);
      EXPECT_EQ(program.run.autoRun, 1);
      // The set drops duplicates: a pattern played twice in a round would leave two entries, not
      // three.
      played.insert(*program.patternBeginning.drawnFrom);
      generationStep(program);
    }
    EXPECT_EQ(played.size(), 3u) << round;
  }
}

TEST_F(PatternPlaylistTest, ACodesTextSkipsCommentsAndNamesTheLineOfABadCode) {
  const std::string code = currentPatternCode(program);
  const std::vector<NumberedPattern> read =
      readPatternCodes("# comment\n\n" + code + "\r\n" + code);
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].line, 3);
  EXPECT_EQ(read[1].line, 4);
  try {
    readPatternCodes(code + "\n# fine\nz1oops\n");
    FAIL() << "a bad code was read";
  } catch (const PatternCodeError& e) {
    // Searching backwards from position 0 can only match at the start of the message.
    EXPECT_EQ(std::string(e.what()).rfind("line 3: ", 0), 0u) << e.what();
  }
}

TEST(CuratedCollection, HoldsAtLeastTwoHundredDifferentPatterns) {
  const std::vector<PatternCode> collection = curatedCollection();
  EXPECT_GE(collection.size(), 200u);
  std::set<std::string> codes;
  for (const PatternCode& pattern : collection) codes.insert(encodePatternCode(pattern));
  EXPECT_EQ(codes.size(), collection.size());
}

}  // namespace
}  // namespace z::test
