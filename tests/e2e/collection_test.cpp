// The curated collection: every pattern in it, run from its code, covers a fair share of the
// screen at 2,500 steps, neither a few dots nor noise.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "support/picture_reading.h"
#include "support/render_fixture.h"

namespace z::test {
namespace {

// The share of the 320 x 200 pixels drawn (not 0) in a picture file.
double coverage(const std::string& pic) {
  int drawn = 0;
  for (int half = 0; half < 2; ++half) {
    for (int i = 0; i < 8000; ++i) {
      const auto byte =
          static_cast<unsigned char>(pic[static_cast<std::size_t>(7 + half * 8192 + i)]);
      for (int shift = 0; shift < 8; shift += 2) drawn += ((byte >> shift) & 3u) != 0 ? 1 : 0;
    }
  }
  return drawn / 64000.0;
}

using Collection = RenderCli;

TEST_F(Collection, EveryPatternCoversTwoToSixtyPercentAtTwoThousandFiveHundredSteps) {
  std::istringstream lines(readFile(Z_SOURCE_DIR "/data/collection.txt"));
  std::set<std::string> codes;
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line[0] == '#') continue;
    EXPECT_TRUE(codes.insert(line).second) << "twice: " << line;
    ASSERT_EQ(render("--pattern " + line + " --steps 2500 --pic p.pic").exitCode, 0) << line;
    const double share = coverage(readFile(at("p.pic")));
    EXPECT_GE(share, 0.02) << line;
    EXPECT_LE(share, 0.60) << line;
  }
  EXPECT_GE(codes.size(), 200u);
}

TEST_F(Collection, TheReadmesPictureIsTheContactSheetOfEverySixteenthPattern) {
  std::istringstream lines(readFile(Z_SOURCE_DIR "/data/collection.txt"));
  std::string preview;
  int n = 0;
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line[0] != '#' && n++ % 16 == 0) preview += line + "\n";
  }
  writeFile(at("preview.txt"), preview);
  ASSERT_EQ(render("--sheet-codes preview.txt --steps 2500 --png sheet.png").exitCode, 0);
  EXPECT_TRUE(readPng(at("sheet.png")) == readPng(Z_SOURCE_DIR "/docs/collection.png"))
      << "make docs/collection.png again as docs/PATTERN-CODES.md says";
}

}  // namespace
}  // namespace z::test
