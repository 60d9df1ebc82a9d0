// z-render's fine look and vector picture as a user runs them: the sizes of what it writes,
// the exact outputs left as they were, an SVG that the XML tools accept and that, drawn by
// an SVG renderer, shows the fine picture.
#include <algorithm>
#include <cstdlib>
#include <set>

#include "support/picture_reading.h"
#include "support/render_fixture.h"

namespace z::test {
namespace {

bool installed(const char* tool) {
  return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

std::set<std::uint32_t> colorsOf(const RgbPicture& picture) {
  std::set<std::uint32_t> colors;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) colors.insert(picture.at(x, y));
  }
  return colors;
}

TEST_F(RenderCli, TheFineLookWritesItsSizeAndLeavesTheExactOutputsAsTheyWere) {
  const std::string run = "--seed 77 --steps 300 --digest --pic a.PIC --state a.json";
  const Outcome exact = render(run + " --png exact.png --gif exact.gif --gif-every 100");
  const Outcome fine = render(run +
                              " --look fine --size 1920x1080 --png fine.png --gif fine.gif "
                              "--gif-every 100 --pic b.PIC --state b.json");
  ASSERT_EQ(exact.exitCode, 0) << exact.err;
  ASSERT_EQ(fine.exitCode, 0) << fine.err;
  EXPECT_EQ(fine.out, exact.out);  // the digest of the exact picture and the state
  EXPECT_EQ(readFile(at("b.PIC")), readFile(at("a.PIC")));
  EXPECT_EQ(readFile(at("b.json")), readFile(at("a.json")));

  const RgbPicture picture = readPng(at("fine.png"));
  ASSERT_EQ(picture.width, 1920);
  ASSERT_EQ(picture.height, 1080);
  const std::set<std::uint32_t> onShow = colorsOf(readPng(at("exact.png")));
  const std::set<std::uint32_t> fineColors = colorsOf(picture);
  EXPECT_TRUE(std::includes(onShow.begin(), onShow.end(), fineColors.begin(), fineColors.end()));
  const DecodedGif gif = decodeGif(at("fine.gif"));
  ASSERT_TRUE(gif.valid);
  EXPECT_EQ(gif.width, 1920);
  EXPECT_EQ(gif.height, 1080);
  EXPECT_EQ(gif.frames.size(), decodeGif(at("exact.gif")).frames.size());
  EXPECT_EQ(gif.frames.back().shown, picture);
}

TEST_F(RenderCli, BadFineSettingsExitWithUsageAndWriteNothing) {
  for (const char* args : {"--look fine --size 320x199 --png p.png", "--look blurry --png p.png",
                           "--look fine --size 8000x4800 --png p.png", "--size 640x480 --png p.png",
                           "--look fine --zoom 2 --png p.png"}) {
    const Outcome run = render(args);
    EXPECT_EQ(run.exitCode, 2) << args;
    EXPECT_NE(run.err.find("z-render --help shows the usage"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(at("p.png"))) << args;
  }
}

// How far a pixel's colour lies from another, over the three channels.
int distance(std::uint32_t a, std::uint32_t b) {
  int sum = 0;
  for (const int shift : {16, 8, 0}) {
    sum += std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
  }
  return sum;
}

// The screen's 320 x 200 pixels over the picture: which hold a pixel clearly apart from the
// background (an SVG renderer blends the edges of a line into its neighbours).
std::vector<bool> drawnBlocks(const RgbPicture& picture, std::uint32_t background) {
  std::vector<bool> drawn(320 * 200, false);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (distance(picture.at(x, y), background) < 160) continue;
      drawn[static_cast<std::size_t>(y * 200 / picture.height * 320 + x * 320 / picture.width)] =
          true;
    }
  }
  return drawn;
}

TEST_F(RenderCli, TheSvgIsValidXmlAndDrawnByARendererItShowsTheFinePicture) {
  if (!installed("xmllint") || !installed("rsvg-convert")) {
    GTEST_SKIP() << "xmllint and rsvg-convert come with scripts/install-deps.sh";
  }
  // Generations kept from the first step on: the fine picture is then all of them, with
  // nothing left over from erased ones.
  writeFile(at("keep.keys"), "0 k\n");
  long allBoth = 0;
  long allEither = 0;
  for (const char* seed : {"5", "-1234", "31000", "77", "400", "12"}) {
    const std::string run = std::string("--seed ") + seed + " --steps 200 --keys keep.keys";
    ASSERT_EQ(render(run + " --svg z.svg --look fine --size 1600x1200 --png fine.png").exitCode, 0);
    ASSERT_EQ(std::system(("xmllint --noout '" + at("z.svg").string() + "'").c_str()), 0);
    ASSERT_EQ(std::system(("rsvg-convert '" + at("z.svg").string() + "' -o '" +
                           at("svg.png").string() + "'")
                              .c_str()),
              0);
    const RgbPicture fine = readPng(at("fine.png"));
    const RgbPicture drawn = readPng(at("svg.png"));
    ASSERT_EQ(drawn.width, 1600);
    ASSERT_EQ(drawn.height, 1200);
    const std::uint32_t background = fine.at(0, 0);
    EXPECT_EQ(drawn.at(0, 0), background);
    const std::vector<bool> a = drawnBlocks(fine, background);
    const std::vector<bool> b = drawnBlocks(drawn, background);
    long both = 0;
    long either = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
      both += a[i] && b[i];
      either += a[i] || b[i];
    }
    ASSERT_GT(either, 50) << seed;
    // Small figures stand or fall with a few blocks on the edges of the lines.
    EXPECT_GE(static_cast<double>(both) / static_cast<double>(either), 0.8) << seed;
    allBoth += both;
    allEither += either;
  }
  const double agreement = static_cast<double>(allBoth) / static_cast<double>(allEither);
  std::printf("screen pixels drawn in both of those drawn in either: %.4f\n", agreement);
  EXPECT_GE(agreement, 0.95);
}

}  // namespace
}  // namespace z::test
