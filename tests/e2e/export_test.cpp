// Sharing a run: animated GIFs, zoomed and aspect-true pictures, and runs that start from a
// saved parameter set, driven through z-render and read back with giflib and libpng.
#include <algorithm>
#include <functional>
#include <regex>
#include <set>

#include "support/picture_reading.h"
#include "support/render_fixture.h"

namespace {

using z::test::DecodedGif;
using z::test::decodeGif;
using z::test::Outcome;
using z::test::readFile;
using z::test::readPng;
using z::test::RenderCli;
using z::test::RgbPicture;
using z::test::writeFile;
namespace fs = std::filesystem;

// The adapter's sixteen colours.
const std::uint32_t kCga[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

std::set<std::uint32_t> colorsIn(const RgbPicture& picture) {
  std::set<std::uint32_t> colors;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) colors.insert(picture.at(x, y));
  }
  return colors;
}

// The picture with every pixel a block of sx by sy.
RgbPicture enlarged(const RgbPicture& picture, int sx, int sy) {
  RgbPicture big{picture.width * sx, picture.height * sy, {}};
  for (int y = 0; y < big.height; ++y) {
    for (int x = 0; x < big.width; ++x) {
      const std::uint32_t c = picture.at(x / sx, y / sy);
      // at() packs a pixel as 0xRRGGBB, and rgb wants the bytes in the order red, green, blue.
      big.rgb.insert(big.rgb.end(),
                     {static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8),
                      static_cast<std::uint8_t>(c)});
    }
  }
  return big;
}

// One run with the number of frames it must give and the delay each frame must carry, in the
// hundredths of a second that GIF uses. 65535 is the most its 16-bit field can hold.
struct GifRun {
  const char* args;
  std::size_t frames;
  int delay;
};

TEST_F(RenderCli, AGifHasAFrameEveryKStepsInCgaColoursAndEndsOnTheRunsPng) {
  const GifRun runs[] = {
      {"--seed 5 --steps 200", 21, 4},                 // the start, then every 10
      {"--seed 5 --steps 205 --gif-every 10", 22, 4},  // and the screen at the end
      {"--seed 2 --steps 60 --gif-every 1 --gif-delay 2", 61, 2},
      {"--seed 3 --steps 90 --gif-every 45 --gif-delay 65535", 3, 65535},
      {"--seed 1 --steps 0", 1, 4},
  };
  // The expected count is the start, one frame for each full interval, and one more if steps are
  // left over: 200 steps give 1 + 20 = 21, and 205 give 1 + 20 + 1 = 22. A run of no steps still
  // has its start.
  for (const GifRun& r : runs) {
    const Outcome run = render(std::string(r.args) + " --gif run.gif --png run.png");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const DecodedGif gif = decodeGif(at("run.gif"));
    ASSERT_TRUE(gif.valid) << r.args;
    EXPECT_TRUE(gif.loopsForever);
    EXPECT_EQ(gif.width, 320);
    EXPECT_EQ(gif.height, 200);
    // Has to stop the test when it fails, because std::equal below reads sixteen entries from the
    // GIF's colour table whatever its size.
    ASSERT_GE(gif.colors.size(), 16u);
    EXPECT_TRUE(std::equal(std::begin(kCga), std::end(kCga), gif.colors.begin()));
    ASSERT_EQ(gif.frames.size(), r.frames) << r.args;
    for (const z::test::GifFrame& frame : gif.frames) {
      EXPECT_EQ(frame.delay, r.delay) << r.args;
      // Each frame is left in place under the next, so a frame may hold just a part of the screen.
      // That is why the tests compare `shown`, the picture put together so far.
      EXPECT_EQ(frame.disposal, DISPOSE_DO_NOT) << r.args;
    }
    EXPECT_EQ(gif.frames.back().shown, readPng(at("run.png"))) << r.args;
  }
}

TEST_F(RenderCli, GifFramesShowTheColoursOnScreenAtTheirStep) {
  // Palette 1 from step 50, background 2 from step 100; frame k shows step 10 k.
  writeFile(at("colours.keys"), "49 p\n99 b\n");
  ASSERT_EQ(render("--seed 5 --steps 150 --keys colours.keys --gif c.gif --png c.png").exitCode, 0);
  const DecodedGif gif = decodeGif(at("c.gif"));
  ASSERT_EQ(gif.frames.size(), 16u);
  // Each set is a background followed by the three drawing colours of a palette. The first two
  // share the blue background and the last two share the drawing colours, so each key press
  // changes one thing.
  const std::set<std::uint32_t> paletteZero{0x0000AA, 0x00AA00, 0xAA0000, 0xAA5500};
  const std::set<std::uint32_t> paletteOne{0x0000AA, 0x00AAAA, 0xAA00AA, 0xAAAAAA};
  const std::set<std::uint32_t> greenBackground{0x00AA00, 0x00AAAA, 0xAA00AA, 0xAAAAAA};
  // A subset is enough, as a frame need not use all four colours. std::includes needs both ranges
  // sorted, which std::set provides.
  const auto within = [](const std::set<std::uint32_t>& shown,
                         const std::set<std::uint32_t>& allowed) {
    return std::includes(allowed.begin(), allowed.end(), shown.begin(), shown.end());
  };
  EXPECT_TRUE(within(colorsIn(gif.frames[4].shown), paletteZero));
  EXPECT_TRUE(within(colorsIn(gif.frames[5].shown), paletteOne));
  // Blue is in both of the first two sets, so an empty screen would pass the check above under
  // either palette. Cyan is in the second set alone and proves the switch.
  EXPECT_TRUE(colorsIn(gif.frames[5].shown).contains(0x00AAAA));
  EXPECT_TRUE(within(colorsIn(gif.frames[10].shown), greenBackground));
  // Green is no drawing colour of palette 1, so here it can come only from the new background.
  EXPECT_TRUE(colorsIn(gif.frames[10].shown).contains(0x00AA00));
  EXPECT_EQ(gif.frames.back().shown, readPng(at("c.png")));
}

TEST_F(RenderCli, TimeOnTheTextScreensAddsNoFrames) {
  // The editor and the help screen come and go between steps 40 and 41.
  writeFile(at("editor.keys"), "40 t\n40 esc\n80 h\n80 space\n");
  ASSERT_EQ(render("--seed 4 --steps 200 --keys editor.keys --gif e.gif --png e.png").exitCode, 0);
  const DecodedGif gif = decodeGif(at("e.gif"));
  // 200 / 10 + 1, the same count as for a run without any keys.
  EXPECT_EQ(gif.frames.size(), 21u);
  EXPECT_EQ(gif.frames.back().shown, readPng(at("e.png")));

  // A run that ends on the help screen ends on the empty picture its PNG shows.
  writeFile(at("help.keys"), "25 h\n");
  // No key leaves the help screen opened at step 25, so the samples from step 30 on are never
  // reached.
  ASSERT_EQ(render("--seed 4 --steps 200 --keys help.keys --gif h.gif --png h.png").exitCode, 0);
  const DecodedGif ended = decodeGif(at("h.gif"));
  ASSERT_EQ(ended.frames.size(), 4u);  // steps 0, 10, 20 and the end
  EXPECT_EQ(ended.frames.back().shown, readPng(at("h.png")));
  EXPECT_EQ(colorsIn(ended.frames.back().shown).size(), 1u);
}

TEST_F(RenderCli, AnotherDecoderPutsTheGifTogetherToThePngToo) {
  // 47 * 7 = 329, which leaves 4 steps before 333, so the end needs a frame of its own. Files are
  // numbered from 0, which makes the last one frame-048.
  ASSERT_EQ(render("--seed 7 --steps 333 --gif-every 7 --gif g.gif --png g.png").exitCode, 0);
  // -coalesce lays each frame over the ones before it, and +adjoin writes each to its own file.
  // compare prints the number of differing pixels on the standard error, hence the redirection.
  // Both ImageMagick tools must be on the path, or the command fails.
  const std::string command = "cd '" + at("").string() +
                              "' && convert g.gif -coalesce +adjoin frame-%03d.png && "
                              "compare -metric AE frame-048.png g.png null: 2>metric.txt";
  ASSERT_EQ(std::system(command.c_str()), 0) << readFile(at("metric.txt"));
  EXPECT_EQ(readFile(at("metric.txt")), "0");
  EXPECT_FALSE(fs::exists(at("frame-049.png"))) << "49 frames: the start, 47 samples, the end";
}

struct ScaleRun {
  const char* options;
  int sx, sy;
};

TEST_F(RenderCli, ZoomAndAspectEnlargeThePngTheGifAndTheConvertedPicture) {
  ASSERT_EQ(render("--seed 5 --steps 120 --png base.png --pic base.PIC").exitCode, 0);
  const RgbPicture base = readPng(at("base.png"));
  // With --aspect the height factor is 6/5 of the width factor, rounded to a whole number: 4 gives
  // 4.8 and so 5, while 2 gives 2.4 and so 2. Alone it takes 5 by 6, which is exact: 1600 x 1200,
  // or 4:3. The last two rows also give the options in both orders.
  const ScaleRun scales[] = {{"--zoom 1", 1, 1},
                             {"--zoom 3", 3, 3},
                             {"--aspect", 5, 6},
                             {"--zoom 4 --aspect", 4, 5},
                             {"--aspect --zoom 2", 2, 2}};
  for (const ScaleRun& s : scales) {
    const RgbPicture expected = enlarged(base, s.sx, s.sy);
    ASSERT_EQ(render(std::string("--seed 5 --steps 120 --png z.png --gif z.gif --gif-every 60 ") +
                     s.options)
                  .exitCode,
              0);
    EXPECT_EQ(readPng(at("z.png")), expected) << s.options;
    const DecodedGif gif = decodeGif(at("z.gif"));
    ASSERT_EQ(gif.frames.size(), 3u) << s.options;
    EXPECT_EQ(gif.frames.back().shown, expected) << s.options;
    // The background is passed by hand so that the converted picture can match the run's own PNG;
    // 1 is the blue of kCga.
    ASSERT_EQ(
        render(std::string("--pic-to-png base.PIC c.png --background 1 ") + s.options).exitCode, 0);
    EXPECT_EQ(readPng(at("c.png")), expected) << s.options;
  }
}

TEST_F(RenderCli, AGifThatCannotBeWrittenExitsOneAndLeavesNothing) {
  // A folder under the target's own name makes the write fail even though its parent folder
  // exists.
  fs::create_directories(at("folder.gif"));
  for (const char* target : {"no-such-folder/a.gif", "folder.gif"}) {
    const Outcome run = render(std::string("--steps 30 --gif ") + target + " --state s.json");
    EXPECT_EQ(run.exitCode, 1) << target;
    EXPECT_NE(run.err.find(std::string("cannot write ") + target), std::string::npos) << run.err;
    EXPECT_TRUE(fs::exists(at("s.json")));  // the other outputs are still written
    // Removed so that the next round cannot pass on this round's file, and so that the listing
    // below holds nothing the test expects to be gone.
    fs::remove(at("s.json"));
  }
  // The whole folder is listed, not just the target looked up, so that a half-written file under
  // another name would show as well.
  std::set<std::string> left;
  for (const auto& entry : fs::directory_iterator(at(""))) {
    left.insert(entry.path().filename().string());
  }
  EXPECT_EQ(left, (std::set<std::string>{"folder.gif", "stdout.txt", "stderr.txt"}));
}

TEST_F(RenderCli, AGifStreamsToTheStandardOutputAndNeverOverwritesAnotherFile) {
  ASSERT_EQ(render("--seed 3 --steps 100 --gif file.gif").exitCode, 0);
  const Outcome streamed = render("--seed 3 --steps 100 --gif -");
  ASSERT_EQ(streamed.exitCode, 0) << streamed.err;
  EXPECT_EQ(streamed.out, readFile(at("file.gif")));

  writeFile(at("set.PRM"), "1,8\r\n");
  // Three kinds of clash: two outputs to one file, an output onto an input, and two outputs on the
  // standard output.
  const char* clashes[] = {"--steps 5 --gif a.png --png a.png",
                           "--steps 5 --prm set.PRM --gif set.PRM", "--steps 5 --gif - --digest"};
  for (const char* args : clashes) {
    const Outcome run = render(args);
    EXPECT_EQ(run.exitCode, 2) << args;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
  }
  EXPECT_EQ(readFile(at("set.PRM")), "1,8\r\n");
}

// The state before the last pattern's fields, without what the first generation step moves
// and the restore file number that only "r" advances.
std::string restoredFields(const std::string& state) {
  static const std::regex running(R"re("(curX|curY|prevX|prevY|restoreFile)": -?\d+)re");
  // What is cut out leaves its commas behind, which does no harm because both states compared go
  // through the same cut.
  return std::regex_replace(state.substr(0, state.find("\"lastPattern\"")), running, "");
}

std::string joinedLines(std::string file) {
  file = file.substr(0, file.find('\x1a'));
  // Drops everything from the DOS end-of-file mark on, then turns each line break into a comma
  // except one at the very end: "1,8\r\n5\r\n" becomes "1,8,5\r\n".
  return std::regex_replace(file, std::regex("\r\n(?!$)"), ",");
}

// A way to make a parameter file out of a properly saved one, and the lastErrorCode that reading
// it must leave in the state.
struct PrmFile {
  const char* name;
  std::function<std::string(const std::string& saved)> make;
  int errorCode;
};

TEST_F(RenderCli, APrmRunStartsFromTheSameValuesThatRRestores) {
  writeFile(at("save.keys"), "30 s\n");
  ASSERT_EQ(render("--seed 9 --steps 31 --keys save.keys").exitCode, 0);
  const std::string saved = readFile(at("A/Z0.PRM"));
  const PrmFile files[] = {
      {"as saved", [](const std::string& s) { return s; }, 0},
      {"joined into one line", joinedLines, 0},
      {"only 12 lines",
       [](const std::string& s) {
         std::size_t at = 0;
         // Each round moves just past the next line break. The saved file must have at least 12 of
         // them, since a failed find plus 2 would wrap round to 1.
         for (int line = 0; line < 12; ++line) at = s.find("\r\n", at) + 2;
         return s.substr(0, at) + "\x1a";
       },
       62},
      {"line 2 out of range",
       [](const std::string& s) {
         // Matches the first line and the second up to its line break, so the lines after it stay
         // as saved. If the file did not begin with "1,8", nothing would be replaced and the error
         // code check would fail.
         return std::regex_replace(s, std::regex("^1,8\r\n[^\r]*"), "1,8\r\n99999");
       },
       6},
  };
  writeFile(at("r.keys"), "0 r\n");
  for (const PrmFile& f : files) {
    fs::create_directories(at("drives/A"));
    writeFile(at("drives/A/Z0.PRM"), f.make(saved));
    writeFile(at("given.PRM"), f.make(saved));
    // --prm has loaded its values before any step, but the "r" key needs one step to be read. That
    // step also moves the drawing, which is why restoredFields leaves the positions out.
    ASSERT_EQ(render("--seed 1 --steps 0 --prm given.PRM --state prm.json").exitCode, 0) << f.name;
    ASSERT_EQ(render("--seed 1 --steps 1 --keys r.keys --drives drives --state r.json").exitCode, 0)
        << f.name;
    const std::string viaPrm = readFile(at("prm.json"));
    EXPECT_EQ(restoredFields(viaPrm), restoredFields(readFile(at("r.json")))) << f.name;
    // The comma ends the number, so that an expected 6 is not found in 62.
    EXPECT_NE(viaPrm.find("\"lastErrorCode\": " + std::to_string(f.errorCode) + ","),
              std::string::npos)
        << f.name;
    // Checked on its own because restoredFields takes it out: --prm must leave the number at 0.
    EXPECT_NE(viaPrm.find("\"restoreFile\": 0,"), std::string::npos) << f.name;
  }
}

TEST_F(RenderCli, APrmRunDrawsTheSavedPatternAndAnUnreadableFileExitsOne) {
  writeFile(at("save.keys"), "30 s\n");
  ASSERT_EQ(render("--seed 9 --steps 31 --keys save.keys").exitCode, 0);
  ASSERT_EQ(render("--seed 1 --steps 300 --prm A/Z0.PRM --png a.png").exitCode, 0);
  ASSERT_EQ(render("--seed 1 --steps 300 --png c.png").exitCode, 0);
  EXPECT_NE(readFile(at("a.png")), readFile(at("c.png"))) << "the saved pattern, not seed 1's";

  fs::create_directories(at("folder.PRM"));
  // One byte more than 1 MiB, which must be refused like a file that cannot be read.
  writeFile(at("huge.PRM"), std::string(1024 * 1024 + 1, ' '));
  for (const char* bad : {"missing.PRM", "folder.PRM", "huge.PRM"}) {
    const Outcome run = render(std::string("--steps 10 --prm ") + bad + " --state s.json");
    EXPECT_EQ(run.exitCode, 1) << bad;
    EXPECT_NE(run.err.find(std::string("the parameter file ") + bad), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
    // An input that fails stops the run before any output, unlike a GIF that cannot be written,
    // where the state file still appears.
    EXPECT_FALSE(fs::exists(at("s.json"))) << bad;
  }
}

}  // namespace
