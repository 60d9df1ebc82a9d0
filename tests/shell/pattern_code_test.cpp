// Pattern codes: what goes in comes out, and a code that was changed is refused.
#include "shell/pattern_code.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "model/state_operations.h"
#include "shell/code_bits.h"
#include "shell/main_loop.h"
#include "shell/program_fixture.h"
#include "shell/startup.h"

namespace z::test {
namespace {

// Checks that the beginning of a pattern survives being written as a text code and read back, and
// that a damaged code throws PatternCodeError. Each fixture test gets a program started from seed
// 77; tailor() puts awkward values in its state, and code() encodes program.patternBeginning, not
// the live state. The last test needs no program: it runs numbers through the bit writer, the
// base64 text and the bit reader.
class PatternCodeTest : public ProgramTest {
 protected:
  PatternCodeTest() { startUp(program, {.seed = 77}); }

  // A pattern changed everywhere a code must carry it.
  void tailor() {
    ParameterSet& p = program.params;
    p.dot(2).gliderA1.y = -1.0e-30f;
    p.dot(1).rho = 0.123456789f;
    p.dot(1).headingX = -1;
    p.transferType = -300;
    p.generationsOnScreen = 41;
    p.boredomRho = 1.0f;
    p.patternAge = 7;
    p.areaOffsetX = 60;
    program.run.autoRun = 1;
    program.run.backgroundColor = 15;
    program.dot(2).prevX = kNoPreviousPoint;
    program.patternTime = 1234.5f;
    program.ring.currentSlot = 40;
    // The ring takes both ends of the 16-bit range, -32768 here and 32767 below, in slots far
    // apart.
    program.ring.slot(40).color = -32768;
    program.ring.slot(39).x1 = 32767;
    program.ring.slot(1).y1 = -999;
    program.display.random.setState(0xABCDEF);
    // Has to come last: the values set above reach program.patternBeginning, which code() encodes,
    // through this call.
    markPatternBegan(program, 5);
  }

  // The millisecond is passed beside the beginning and becomes part of the text, so two codes can
  // only be compared when both were made with the same one.
  std::string code(std::int32_t millisecond = 45'296'789) {
    return encodePatternCode({program.patternBeginning, millisecond});
  }
};

TEST_F(PatternCodeTest, ADrawnPatternNeedsOnlyItsRandomStateAndFitsEasily) {
  const std::string drawn = code();
  EXPECT_LE(drawn.size(), 40u) << drawn;
  for (int i = 0; i < 20; ++i) {
    // The 20 rounds run 30,000 steps in all, so these patterns begin in a program that has been
    // running, and their codes get the wider limit of 200 characters.
    for (int s = 0; s < 1500; ++s) generationStep(program);
    startNewPattern(program);
    EXPECT_LE(code().size(), 200u) << code();
  }
}

TEST_F(PatternCodeTest, EveryValueComesBackAsItWent) {
  tailor();
  const std::string text = code();
  const PatternCode back = decodePatternCode(text);
  const PatternBeginning& b = back.beginning;
  EXPECT_EQ(back.firstStepMillisecond, 45'296'789);
  // The floats are compared exactly, without a tolerance: a code that rounded -1.0e-30 to a few
  // decimals would bring back zero.
  EXPECT_EQ(b.params.dot(2).gliderA1.y, -1.0e-30f);
  EXPECT_EQ(b.params.dot(1).rho, 0.123456789f);
  EXPECT_EQ(b.params.dot(1).headingX, -1);
  EXPECT_EQ(b.params.transferType, -300);
  EXPECT_EQ(b.params.generationsOnScreen, 41);
  EXPECT_EQ(b.params.patternAge, 7);
  EXPECT_EQ(b.params.areaOffsetX, 60);
  EXPECT_EQ(b.run.autoRun, 1);
  EXPECT_EQ(b.run.backgroundColor, 15);
  // The array counts from 0 and dot() from 1, so dots[1] is the dot(2) that tailor() changed.
  EXPECT_EQ(b.dots[1].prevX, kNoPreviousPoint);
  EXPECT_EQ(b.patternTime, 1234.5f);
  EXPECT_EQ(b.ring.currentSlot, 40);
  EXPECT_EQ(b.ring.slot(40).color, -32768);
  EXPECT_EQ(b.ring.slot(39).x1, 32767);
  EXPECT_EQ(b.ring.slot(1).y1, -999);
  EXPECT_EQ(b.randomState, 0xABCDEFu);
  EXPECT_EQ(b.rememberedTime, program.patternBeginning.rememberedTime);
  EXPECT_EQ(b.drawnFrom, program.patternBeginning.drawnFrom);
  // Nothing else was lost either: the code made again from what came back is the same.
  EXPECT_EQ(encodePatternCode(back), text);
}

TEST_F(PatternCodeTest, StartingFromACodeClearsTheScreenAndKeepsTheFileSettings) {
  tailor();
  const PatternCode pattern = decodePatternCode(code());
  startUp(program, {.seed = 1});
  // Two marks set after the second start: picFile must outlive startFromPatternCode, and the pixel
  // must be gone after it.
  program.params.picFile = 12;
  program.display.screen.setPixel(10, 10, 3);
  startFromPatternCode(program, pattern);
  EXPECT_EQ(program.params.transferType, -300);
  EXPECT_EQ(program.params.picFile, 12);
  EXPECT_EQ(program.display.screen.pixel(10, 10), 0);
  // Slot 40 had a colour in the tailored ring, yet it must be empty, which mode -1 means, because
  // the cleared screen shows no generation.
  EXPECT_EQ(program.ring.slot(40).mode, -1);
  EXPECT_EQ(program.display.random.state(), 0xABCDEFu);
  EXPECT_EQ(encodePatternCode({program.patternBeginning, 45'296'789}), code());
}

TEST_F(PatternCodeTest, EveryMistypedCharacterIsRefused) {
  tailor();
  const std::string text = code();
  for (std::size_t i = 0; i < text.size(); ++i) {
    for (const char typo : {'A', 'b', '0', '-', '_', 'Z'}) {
      // Putting in the character already there would leave a valid code, so at least five of the
      // six typos are tried at each position.
      if (text[i] == typo) continue;
      std::string mistyped = text;
      mistyped[i] = typo;
      EXPECT_THROW(decodePatternCode(mistyped), PatternCodeError) << i << typo;
    }
    // A dropped character must be refused too. At the last position substr(i + 1) starts at the
    // very end, which is allowed and gives an empty string.
    EXPECT_THROW(decodePatternCode(text.substr(0, i) + text.substr(i + 1)), PatternCodeError);
  }
}

TEST(CodeBits, NumbersOfEverySizeComeBack) {
  const std::int32_t signedValues[] = {0,
                                       1,
                                       -1,
                                       2,
                                       -999,
                                       32767,
                                       -32768,
                                       std::numeric_limits<std::int32_t>::max(),
                                       std::numeric_limits<std::int32_t>::min()};
  const std::uint32_t unsignedValues[] = {0, 1,   7,
                                          8, 255, std::numeric_limits<std::uint32_t>::max()};
  for (const int k : {0, 1, 3}) {
    BitWriter out;
    for (const std::int32_t v : signedValues) out.signedNumber(v, k);
    for (const std::uint32_t v : unsignedValues) out.unsignedNumber(v, k);
    // A known pattern after the numbers: if one of them were read a bit too long or too short,
    // these 24 bits would come back shifted.
    out.bits(0x5A5A5A, 24);
    const std::vector<std::uint8_t> bytes = out.bytes();
    const std::string text = toUrlSafeBase64(bytes);
    const auto decoded = fromUrlSafeBase64(text);
    ASSERT_TRUE(decoded);
    BitReader in(*decoded);
    // Values are read in the order they were written and with the same k.
    for (const std::int32_t v : signedValues) EXPECT_EQ(in.signedNumber(k), v) << k;
    for (const std::uint32_t v : unsignedValues) EXPECT_EQ(in.unsignedNumber(k), v) << k;
    EXPECT_EQ(in.bits(24), 0x5A5A5Au);
    // The numbers need not fill the last byte, so atEnd has to accept leftover filler bits, while
    // a further read of 8 bits must give nothing.
    EXPECT_TRUE(in.atEnd());
    EXPECT_FALSE(in.bits(8));
  }
}

}  // namespace
}  // namespace z::test
