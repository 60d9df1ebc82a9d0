/*
 * Passes argument lists to parseCommandLine and checks the CommandLine that comes back, or the
 * UsageError thrown instead. The action tells which part of the result counts: run for a run of
 * the program, convert for turning a picture file into a PNG. Many limits are tested from both
 * sides, the last accepted value in one of the earlier tests and its refused neighbour in the
 * table at the end, so a changed limit usually needs both places changed.
 */
#include "z-render/render_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace z::headless {
namespace {

using Action = CommandLine::Action;

// The list holds the arguments alone, without the program's name in front.
CommandLine parse(const std::vector<std::string_view>& args) { return parseCommandLine(args); }

TEST(RenderOptions, DefaultsAreTheContractsDefaults) {
  const CommandLine c = parse({});
  EXPECT_EQ(c.action, Action::Run);
  EXPECT_EQ(c.run.seed, 0);
  EXPECT_EQ(c.run.steps, 1000);
  // The file names are optional values: one that was not given is absent, not empty. An empty name
  // on the command line is an error, as the table of bad lines shows for --pic.
  EXPECT_FALSE(c.run.keysFile);
  EXPECT_EQ(c.run.stepsPerSecond, (StepRate{1000, 0}));
  EXPECT_EQ(c.run.startSecondOfDay, 12 * 3600);
  EXPECT_EQ(c.run.drives, ".");
  EXPECT_FALSE(c.run.picFile || c.run.pngFile || c.run.stateFile || c.run.soundLogFile ||
               c.run.textFile);
}

TEST(RenderOptions, EveryRunOptionIsRead) {
  const CommandLine c = parse({"--seed",
                               "-32768",
                               "--steps",
                               "0",
                               "--keys",
                               "k.txt",
                               "--steps-per-second",
                               "2.5",
                               "--start-time",
                               "23:59:58",
                               "--drives",
                               "/tmp/d",
                               "--pic",
                               "p.PIC",
                               "--png",
                               "p.png",
                               "--state",
                               "s.json",
                               "--sound-log",
                               "s.log",
                               "--text",
                               "t.txt"});
  EXPECT_EQ(c.action, Action::Run);
  EXPECT_EQ(c.run.seed, -32768);
  // 0 steps is a valid run, and only negative counts are refused.
  EXPECT_EQ(c.run.steps, 0);
  EXPECT_EQ(c.run.keysFile, "k.txt");
  // The rate is kept as decimal digits and a power of ten, 25 * 10^-1 = 2.5, so no binary rounding
  // gets into it. This is also why a number with more than 18 significant digits is refused and
  // not shortened.
  EXPECT_EQ(c.run.stepsPerSecond, (StepRate{25, -1}));
  // 86398, one second before the last second of the day.
  EXPECT_EQ(c.run.startSecondOfDay, 23 * 3600 + 59 * 60 + 58);
  EXPECT_EQ(c.run.drives, "/tmp/d");
  EXPECT_EQ(c.run.picFile, "p.PIC");
  EXPECT_EQ(c.run.pngFile, "p.png");
  EXPECT_EQ(c.run.stateFile, "s.json");
  EXPECT_EQ(c.run.soundLogFile, "s.log");
  EXPECT_EQ(c.run.textFile, "t.txt");
}

TEST(RenderOptions, GifAndImageSettingsAreReadForTheRunAndTheConversion) {
  const CommandLine plain = parse({"--gif", "a.gif"});
  EXPECT_EQ(plain.run.gifFile, "a.gif");
  EXPECT_EQ(plain.run.gifEvery, 10);
  EXPECT_EQ(plain.run.gifDelay, 4);
  EXPECT_EQ(plain.run.pixelScale, (pictures::PixelScale{1, 1}));
  EXPECT_FALSE(plain.run.prmFile);

  // 59997 steps with a frame every 3 make 59997 / 3 + 1 = 20000 frames, which is still accepted.
  // The bad lines with 20001 frames are refused, so this case sits right at the limit. It also
  // shows that the limit depends on --steps and --gif-every together, wherever they stand on the
  // line.
  const CommandLine run =
      parse({"--gif", "a.gif", "--gif-every", "3", "--gif-delay", "65535", "--prm", "A/Z4.PRM",
             "--zoom", "4", "--aspect", "--steps", "59997"});
  EXPECT_EQ(run.run.gifEvery, 3);
  EXPECT_EQ(run.run.gifDelay, 65535);
  EXPECT_EQ(run.run.prmFile, "A/Z4.PRM");
  // --aspect makes pixels taller than wide in the ratio 5 to 6. With a zoom of 4 the height would
  // be 4.8, and the nearest whole number is 5.
  EXPECT_EQ(run.run.pixelScale, (pictures::PixelScale{4, 5}));

  const CommandLine convert = parse({"--aspect", "--pic-to-png", "a.PIC", "b.png"});
  // The scale comes before --pic-to-png on the line but still has to reach the conversion's
  // settings. Without --zoom, --aspect gives 5 by 6, the smallest whole factors with the exact
  // ratio: 320x200 becomes 1600x1200, which is 4:3.
  EXPECT_EQ(convert.action, Action::Convert);
  EXPECT_EQ(convert.convert.pixelScale, (pictures::PixelScale{5, 6}));
}

TEST(RenderOptions, TheFineLookAndTheVectorPictureTakeTheirSize) {
  const CommandLine plain = parse({"--png", "p.png"});
  EXPECT_EQ(plain.run.look, Look::Exact);
  EXPECT_FALSE(plain.run.svgFile);
  const CommandLine fine = parse({"--png", "p.png", "--look", "fine"});
  EXPECT_EQ(fine.run.look, Look::Fine);
  EXPECT_EQ(fine.run.size, (fine::Extent{1600, 1200}));
  // The first two sizes are the smallest and the largest allowed. Leading zeros are accepted and
  // the number stays decimal, so 0640 is 640. In the last case --look exact does not rule out
  // --size, because --svg makes use of it.
  const struct {
    std::vector<std::string_view> args;
    fine::Extent size;
  } sized[] = {
      {{"--gif", "a.gif", "--look", "fine", "--size", "320x200"}, {320, 200}},
      {{"--png", "p.png", "--look", "fine", "--size", "7680x4800"}, {7680, 4800}},
      {{"--svg", "a.svg", "--size", "1920x1080"}, {1920, 1080}},
      {{"--svg", "a.svg", "--look", "exact", "--size", "0640x00480"}, {640, 480}},
  };
  for (const auto& c : sized) EXPECT_EQ(parse(c.args).run.size, c.size);
  // The dash is stored as it stands. It means the standard output, which is why --svg - together
  // with --digest is refused.
  EXPECT_EQ(parse({"--svg", "-"}).run.svgFile, "-");
}

TEST(RenderOptions, TheLastOfARepeatedOptionCounts) {
  EXPECT_EQ(parse({"--seed", "3", "--seed", "32767"}).run.seed, 32767);
}

TEST(RenderOptions, HelpAndVersionNeedNothingElse) {
  EXPECT_EQ(parse({"--help"}).action, Action::Help);
  EXPECT_EQ(parse({"--version"}).action, Action::Version);
  // Help wins even though an unknown option follows it, so a user who asks for help gets no error
  // about the rest of the line.
  EXPECT_EQ(parse({"--seed", "1", "--help", "--bogus"}).action, Action::Help);
}

TEST(RenderOptions, ConversionReadsItsFilesAndSettings) {
  const CommandLine plain = parse({"--pic-to-png", "in.PIC", "out.png"});
  EXPECT_EQ(plain.action, Action::Convert);
  EXPECT_EQ(plain.convert.picFile, "in.PIC");
  EXPECT_EQ(plain.convert.pngFile, "out.png");
  EXPECT_EQ(plain.convert.background, 0);
  EXPECT_EQ(plain.convert.palette, 0);
  // Settings may stand before or after --pic-to-png and its two names. 15 and 2 are the highest
  // background and palette accepted.
  const CommandLine set = parse({"--background", "15", "--pic-to-png", "a", "b", "--palette", "2"});
  EXPECT_EQ(set.action, Action::Convert);
  EXPECT_EQ(set.convert.background, 15);
  EXPECT_EQ(set.convert.palette, 2);
}

// A command line that must be refused, with a piece of the message it must give. Only a piece is
// compared, so several cases can share one message and each check a different part of it.
struct BadLine {
  std::vector<std::string_view> args;
  const char* messagePart;
};

TEST(RenderOptions, BadCommandLinesAreRefusedWithAMessage) {
  // Numbers too large for their type, such as the 20 digits for --steps or the 11 digits in a
  // --size, must be refused and not wrap round to something valid. The same goes for 1e999, inf
  // and nan as a rate. Whether options go together is independent of their order: --png is refused
  // both with --pic-to-png after it and, like --seed, in a line that converts. An option that
  // would have no effect, such as --zoom without an image to write, is an error too.
  const BadLine cases[] = {
      {{"--bogus"}, "unknown option \"--bogus\""},
      {{"-s"}, "unknown option \"-s\""},
      {{"stray"}, "unexpected argument \"stray\""},
      {{"--seed"}, "--seed needs a value"},
      {{"--seed", "40000"}, "--seed needs an integer from -32768 to 32767, not \"40000\""},
      {{"--seed", "-32769"}, "-32768 to 32767"},
      {{"--seed", "7x"}, "not \"7x\""},
      {{"--seed", ""}, "--seed needs an integer"},
      {{"--seed", "1.0"}, "not \"1.0\""},
      {{"--steps", "-1"}, "--steps needs an integer of 0 or more"},
      {{"--steps", "ten"}, "--steps needs"},
      {{"--steps", "99999999999999999999"}, "--steps needs"},
      {{"--steps-per-second", "0"}, "--steps-per-second needs a number greater than 0"},
      {{"--steps-per-second", "-5"}, "greater than 0"},
      {{"--steps-per-second", "inf"}, "greater than 0"},
      {{"--steps-per-second", "nan"}, "greater than 0"},
      {{"--steps-per-second", "1e999"}, "greater than 0"},
      {{"--steps-per-second", "2x"}, "greater than 0"},
      {{"--steps-per-second", "1.0000000000000000001"}, "at most 18 significant digits"},
      {{"--start-time", "24:00:00"}, "--start-time needs a time HH:MM:SS"},
      {{"--start-time", "12:60:00"}, "HH:MM:SS"},
      {{"--start-time", "12:00:60"}, "HH:MM:SS"},
      {{"--start-time", "9:00:00"}, "HH:MM:SS"},
      {{"--start-time", "12-00-00"}, "HH:MM:SS"},
      {{"--start-time", "1a:00:00"}, "HH:MM:SS"},
      {{"--keys"}, "--keys needs a value"},
      {{"--pic", ""}, "--pic needs a non-empty name"},
      {{"--pic-to-png", "a"}, "--pic-to-png needs a value"},
      {{"--pic-to-png", "a", "b", "--seed", "1"}, "--seed cannot be used with --pic-to-png"},
      {{"--png", "x.png", "--pic-to-png", "a", "b"}, "--png cannot be used with --pic-to-png"},
      {{"--background", "3"}, "--background is only used with --pic-to-png"},
      {{"--pic-to-png", "a", "b", "--background", "16"}, "a colour from 0 to 15"},
      {{"--pic-to-png", "a", "b", "--palette", "3"}, "--palette needs 0, 1 or 2"},
      {{"--gif", "a.gif", "--gif-every", "0"}, "--gif-every needs an integer of 1 or more"},
      {{"--gif", "a.gif", "--gif-delay", "1"}, "--gif-delay needs hundredths of a second"},
      {{"--gif", "a.gif", "--gif-delay", "65536"}, "from 2 to 65535"},
      {{"--gif-every", "5"}, "--gif-every is only used with --gif"},
      {{"--png", "p.png", "--gif-delay", "5"}, "--gif-delay is only used with --gif"},
      {{"--gif", "a.gif", "--steps", "200000"}, "up to 20001 frames"},
      {{"--gif", "a.gif", "--steps", "20000", "--gif-every", "1"}, "raise --gif-every"},
      {{"--pic-to-png", "a", "b", "--gif-every", "2"}, "--gif-every cannot be used with"},
      {{"--png", "p.png", "--zoom", "0"}, "--zoom needs a whole factor from 1 to 10"},
      {{"--png", "p.png", "--zoom", "11"}, "from 1 to 10"},
      {{"--zoom", "2"}, "--zoom is only used with --png, --gif or --pic-to-png"},
      {{"--state", "s.json", "--aspect"}, "--aspect is only used with --png, --gif"},
      {{"--prm"}, "--prm needs a value"},
      {{"--png", "p.png", "--look", "smooth"}, "--look needs exact or fine, not \"smooth\""},
      {{"--png", "p.png", "--look", ""}, "--look needs exact or fine"},
      {{"--svg", "a.svg", "--size", "319x200"}, "--size needs WIDTHxHEIGHT from 320x200"},
      {{"--svg", "a.svg", "--size", "320x199"}, "to 7680x4800, not \"320x199\""},
      {{"--svg", "a.svg", "--size", "7681x4800"}, "--size needs"},
      {{"--svg", "a.svg", "--size", "7680x4801"}, "--size needs"},
      {{"--svg", "a.svg", "--size", "1920*1080"}, "--size needs"},
      {{"--svg", "a.svg", "--size", "1920x"}, "--size needs"},
      {{"--svg", "a.svg", "--size", "x1080"}, "--size needs"},
      {{"--svg", "a.svg", "--size", "+640x480"}, "--size needs"},
      {{"--svg", "a.svg", "--size", "640x480x2"}, "--size needs"},
      {{"--svg", "a.svg", "--size", "99999999999x480"}, "--size needs"},
      {{"--png", "p.png", "--size", "640x480"}, "--size is only used with --look fine or --svg"},
      {{"--look", "fine"}, "--look fine is only used with --png or --gif"},
      {{"--svg", "a.svg", "--look", "fine"}, "--look fine is only used with --png or --gif"},
      {{"--png", "p.png", "--look", "fine", "--zoom", "2"}, "--zoom cannot be used with --look"},
      {{"--png", "p.png", "--aspect", "--look", "fine"}, "--aspect cannot be used with --look"},
      {{"--pic-to-png", "a", "b", "--look", "fine"}, "--look cannot be used with --pic-to-png"},
      {{"--pic-to-png", "a", "b", "--svg", "a.svg"}, "--svg cannot be used with --pic-to-png"},
      {{"--svg", "same", "--png", "same"}, "--png and --svg name the same file"},
      {{"--svg", "-", "--digest"}, "--digest and --svg cannot both use the standard output"},
      {{"--pic-to-png", "a", "b", "--prm", "z.prm"}, "--prm cannot be used with --pic-to-png"},
  };
  for (const BadLine& c : cases) {
    try {
      parseCommandLine(c.args);
      // Reached only when nothing was thrown. The failure does not end the test, so the remaining
      // cases still run.
      ADD_FAILURE() << "accepted: " << c.messagePart;
    } catch (const UsageError& e) {
      // The whole message is printed on a mismatch, since the expected piece alone would not show
      // what was said.
      EXPECT_NE(std::string(e.what()).find(c.messagePart), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace z::headless
