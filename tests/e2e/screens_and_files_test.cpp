// The text screens and the files, driven through z-render as a user's key script would.
#include <cstdlib>
#include <regex>

#include "support/picture_reading.h"
#include "support/render_fixture.h"

namespace {

using z::test::readFile;
using z::test::RenderCli;
using z::test::writeFile;
namespace fs = std::filesystem;

const fs::path kGolden = fs::path(Z_SOURCE_DIR) / "tests" / "golden" / "text";

// The final text screens of key scripts (seed 3), checked cell by cell against the layouts.
// With Z_UPDATE_GOLDEN=1 in the environment the screens are written as the new golden files.
class TextScreens : public RenderCli, public ::testing::WithParamInterface<const char*> {};

TEST_P(TextScreens, MatchTheGoldenScreen) {
  const std::string name = GetParam();
  const fs::path keys = kGolden / (name + ".keys");
  ASSERT_EQ(render("--seed 3 --steps 5 --keys '" + keys.string() + "' --text screen.txt").exitCode,
            0);
  const fs::path golden = kGolden / (name + ".txt");
  if (const char* update = std::getenv("Z_UPDATE_GOLDEN"); update != nullptr && *update == '1') {
    writeFile(golden, readFile(at("screen.txt")));
  }
  EXPECT_EQ(readFile(at("screen.txt")), readFile(golden));
}

INSTANTIATE_TEST_SUITE_P(Golden, TextScreens,
                         ::testing::Values("global", "dot1", "dot2glider", "file", "fileerror",
                                           "help", "redo"));

TEST_F(RenderCli, PictureSavedBySIsTheRunsPictureAndConvertsToItsPng) {
  writeFile(at("keys.txt"), "299 S\n");
  ASSERT_EQ(render("--seed 5 --steps 300 --keys keys.txt --drives . --pic run.PIC --png run.png")
                .exitCode,
            0);
  const std::string saved = readFile(at("A/Z0.PIC"));
  EXPECT_EQ(saved.size(), 16512u);
  EXPECT_EQ(saved, readFile(at("run.PIC")));
  ASSERT_EQ(render("--pic-to-png A/Z0.PIC converted.png --background 1 --palette 0").exitCode, 0);
  // The same picture; only the run's PNG names its pattern.
  const z::test::RgbPicture converted = z::test::readPng(at("converted.png"));
  EXPECT_EQ(converted.width, 320);
  EXPECT_TRUE(converted == z::test::readPng(at("run.png")));
}

// The integer fields of a state file that the parameter file carries.
std::vector<std::string> savedIntegers(const std::string& state) {
  static const std::regex field(
      R"re("(generationsOnScreen|drawingMode|transferType|colorStrategy|baseColor|symmetries|symmetryCoupling|dotType|laterality|turnStrategy|walkLength|headingX|headingY)": -?\d+)re");
  std::vector<std::string> found;
  for (std::sregex_iterator it(state.begin(), state.end(), field), end; it != end; ++it) {
    found.push_back(it->str());
  }
  return found;
}

TEST_F(RenderCli, ParametersSavedInOneRunComeBackInAnother) {
  writeFile(at("save.txt"), "40 s\n");
  ASSERT_EQ(render("--seed 5 --steps 41 --keys save.txt --state saved.json").exitCode, 0);
  const std::string file = readFile(at("A/Z0.PRM"));
  EXPECT_EQ(file.size() % 128, 0u);
  EXPECT_EQ(file.substr(0, 5), "1,8\r\n");
  EXPECT_NE(file.find("\r\n\x1a"), std::string::npos);

  writeFile(at("restore.txt"), "10 r\n");
  ASSERT_EQ(render("--seed 9 --steps 11 --keys restore.txt --state restored.json").exitCode, 0);
  const std::string saved = readFile(at("saved.json"));
  const std::string restored = readFile(at("restored.json"));
  // The "dots" arrays come first; lastPattern holds the run's previous pattern, not these.
  const auto current = [](const std::string& s) { return s.substr(0, s.find("\"lastPattern\"")); };
  EXPECT_EQ(savedIntegers(current(restored)), savedIntegers(current(saved)));
  EXPECT_EQ(savedIntegers(current(saved)).size(), 7u + 2u * 6u);
}

TEST_F(RenderCli, RestoringAMissingFileRecordsBadFileNumber) {
  writeFile(at("keys.txt"), "3 r\n");
  ASSERT_EQ(render("--seed 1 --steps 4 --keys keys.txt --state s.json").exitCode, 0);
  const std::string state = readFile(at("s.json"));
  EXPECT_NE(state.find("\"lastErrorCode\": 52"), std::string::npos);
  EXPECT_NE(state.find("\"restoreFile\": 1"), std::string::npos);
}

}  // namespace
