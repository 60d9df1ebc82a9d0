/*
 * Checks how the web version turns browser key presses, option lists and speed choices into values
 * for the program. The functions under test take plain data and return plain results, so the tests
 * need no browser page. Most are tables of inputs and expected results. Keys go through two
 * functions, pageHotkey for the page's own commands and translateDomKey for what the program
 * receives, and one test holds the two to a clear division.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/web/dom_key_translator.h"
#include "platform/web/speed_choices.h"
#include "platform/web/web_options.h"

namespace z::web {
namespace {

// An extended key is two characters, a zero and then the scan code. Building the string from a
// list of characters keeps the leading zero, which would end a C string at once.
std::string ext(int scan) { return std::string{'\0', static_cast<char>(scan)}; }

// One bit each, so that a case can combine them with |.
enum Modifier : unsigned { kShift = 1, kCtrl = 2, kAlt = 4, kAltGraph = 8 };

struct DomKeyCase {
  const char* key;
  unsigned modifiers;
  // A std::string, because extended codes begin with a zero character.
  std::string expected;  // "" = the press gives the program nothing
};

// Makes a failing case show its key and modifier bits instead of raw bytes.
void PrintTo(const DomKeyCase& c, std::ostream* os) {
  *os << '"' << c.key << "\" modifiers " << c.modifiers;
}

class DomKeyTest : public testing::TestWithParam<DomKeyCase> {};

TEST_P(DomKeyTest, GivesTheDesktopsPcCode) {
  const DomKeyCase& c = GetParam();
  // The flags are positional: shift, control, alt, then AltGr. Swapping two would still compile.
  const DomKeyPress press{c.key, (c.modifiers & kShift) != 0, (c.modifiers & kCtrl) != 0,
                          (c.modifiers & kAlt) != 0, (c.modifiers & kAltGraph) != 0};
  EXPECT_EQ(translateDomKey(press), c.expected);
}

// Function keys run in sequence: F1 is 59 and F10 is 59 + 9 = 68, while Shift, Ctrl and Alt each
// have a range of their own. With Alt the digit 0 comes after 9, so 1 is 120 and 0 is 129. The
// euro sign is not in the PC character set and gives nothing.
INSTANTIATE_TEST_SUITE_P(
    Keys, DomKeyTest,
    testing::Values(
        // Typed characters, through the PC character set.
        DomKeyCase{"a", 0, "a"}, DomKeyCase{"A", kShift, "A"}, DomKeyCase{" ", 0, " "},
        DomKeyCase{"\xC3\xA9", 0, "\x82"}, DomKeyCase{"\xE2\x82\xAC", 0, ""},
        // Control keys.
        DomKeyCase{"Enter", 0, "\r"}, DomKeyCase{"Enter", kCtrl, "\n"},
        DomKeyCase{"Enter", kAlt, ""}, DomKeyCase{"Tab", 0, "\t"},
        DomKeyCase{"Tab", kShift, ext(15)}, DomKeyCase{"Escape", 0, "\x1B"},
        DomKeyCase{"Backspace", 0, "\b"}, DomKeyCase{"Cancel", kCtrl, "\x03"},
        DomKeyCase{"Pause", kCtrl, "\x03"}, DomKeyCase{"Pause", 0, ""},
        // Cursor, editing and function keys.
        DomKeyCase{"ArrowUp", 0, ext(72)}, DomKeyCase{"ArrowDown", 0, ext(80)},
        DomKeyCase{"ArrowLeft", kCtrl, ext(115)}, DomKeyCase{"Home", kCtrl, ext(119)},
        DomKeyCase{"End", kCtrl, ext(117)}, DomKeyCase{"Insert", 0, ext(82)},
        DomKeyCase{"Delete", 0, ext(83)}, DomKeyCase{"PageUp", 0, ext(73)},
        DomKeyCase{"F1", 0, ext(59)}, DomKeyCase{"F10", 0, ext(68)},
        DomKeyCase{"F1", kShift, ext(84)}, DomKeyCase{"F2", kCtrl, ext(95)},
        DomKeyCase{"F1", kAlt, ext(104)}, DomKeyCase{"F11", 0, ""}, DomKeyCase{"F0", 0, ""},
        // Ctrl and Alt with letters and digits; AltGr (or Ctrl with Alt) types.
        DomKeyCase{"c", kCtrl, "\x03"}, DomKeyCase{"C", kCtrl | kShift, "\x03"},
        DomKeyCase{"1", kCtrl, ""}, DomKeyCase{"x", kAlt, ext(45)}, DomKeyCase{"1", kAlt, ext(120)},
        DomKeyCase{"0", kAlt, ext(129)}, DomKeyCase{",", kAlt, ""}, DomKeyCase{"@", kAltGraph, "@"},
        DomKeyCase{"q", kCtrl | kAlt, "q"},
        // Keys that mean nothing to the program.
        DomKeyCase{"Shift", kShift, ""}, DomKeyCase{"Dead", 0, ""},
        DomKeyCase{"Unidentified", 0, ""}, DomKeyCase{"", 0, ""}));

struct OptionsCase {
  std::vector<std::string> arguments;
  std::string errorPart;  // "" = accepted
};

class WebOptionsErrorTest : public testing::TestWithParam<OptionsCase> {};

TEST_P(WebOptionsErrorTest, RefusesWhatTheCommandLineRefuses) {
  const WebOptionsRead read = readWebOptions(GetParam().arguments);
  // Searching for an empty string succeeds at position 0, so this check alone would pass any
  // accepted case. The next one ties an empty error to exactly those cases.
  EXPECT_NE(read.error.find(GetParam().errorPart), std::string::npos) << read.error;
  EXPECT_EQ(read.error.empty(), GetParam().errorPart.empty());
}

// 32768 is one more than a signed 16-bit number can hold. "5x" shows that a number with trailing
// text is refused, and "--speed=period" that a value may also follow an equals sign.
INSTANTIATE_TEST_SUITE_P(Options, WebOptionsErrorTest,
                         testing::Values(OptionsCase{{"--seed", "32768"}, "--seed"},
                                         OptionsCase{{"--seed", "5x"}, "--seed"},
                                         OptionsCase{{"--seed"}, "needs"},
                                         OptionsCase{{"--speed", "0"}, "--speed"},
                                         OptionsCase{{"--speed", "1000001"}, "--speed"},
                                         OptionsCase{{"--speed", "fast"}, "--speed"},
                                         OptionsCase{{"--steps", "-1"}, "--steps"},
                                         OptionsCase{{"--autorun=1"}, "takes no value"},
                                         OptionsCase{{"--colour", "1"}, "unknown option"},
                                         OptionsCase{{"--speed", "max"}, ""},
                                         OptionsCase{{"--speed=period"}, ""}));

TEST(WebOptionsTest, ReadsEveryOption) {
  // -32768 is the smallest signed 16-bit number; its leading minus must not make it look like
  // another option.
  const WebOptionsRead read =
      readWebOptions({"--seed", "-32768", "--speed", "250", "--autorun", "--steps", "2000",
                      "--mute", "--pattern", "z1gAYCyXEKTLgCsWw"});
  // Stops here on an error, as the options of a refused list mean nothing.
  ASSERT_EQ(read.error, "");
  // Read as given: the program's side refuses a bad code.
  EXPECT_EQ(read.options.pattern, "z1gAYCyXEKTLgCsWw");
  EXPECT_EQ(read.options.seed, -32768);
  EXPECT_TRUE(read.options.autoRun);
  EXPECT_EQ(read.options.run.speed, 250);
  EXPECT_EQ(read.options.run.stepLimit, 2000);
  EXPECT_TRUE(read.options.run.mute);

  const WebOptionsRead none = readWebOptions({});
  // Seed, pattern and step limit are optional values, so "not given" stays distinct from a given 0
  // or empty text.
  EXPECT_FALSE(none.options.seed.has_value());
  EXPECT_FALSE(none.options.pattern.has_value());
  EXPECT_FALSE(none.options.autoRun);
  // The page starts at the pace of the PC the program was written for, as the window does.
  EXPECT_EQ(none.options.run.speed, 18);
  EXPECT_FALSE(none.options.run.stepLimit.has_value());
  EXPECT_FALSE(none.options.run.mute);
}

TEST(PageHotkeyTest, CtrlF11AndCtrlF12ChangeTheSpeedAndNeverReachTheProgram) {
  // The second flag is control; the first is shift.
  const DomKeyPress slower{"F11", false, true, false, false};
  const DomKeyPress faster{"F12", false, true, false, false};
  EXPECT_EQ(pageHotkey(slower), PageCommand::Slower);
  EXPECT_EQ(pageHotkey(faster), PageCommand::Faster);
  // Neither F11 without Ctrl nor Ctrl with another function key is a command.
  EXPECT_EQ(pageHotkey({"F11", false, false, false, false}), std::nullopt);
  EXPECT_EQ(pageHotkey({"F1", false, true, false, false}), std::nullopt);
  // The translator gives nothing for these keys by itself, so they stay from the program even if
  // pageHotkey is not asked first.
  EXPECT_EQ(translateDomKey(slower), "");
  EXPECT_EQ(translateDomKey(faster), "");
}

TEST(SpeedChoicesTest, OfferTheWindowsLadderThePaceOnShowAndMax) {
  // 18 is not a step of the ladder, so it is slotted in between 15 and 30.
  EXPECT_EQ(speedChoicesText(speedChoices(18)),
            "15,18,30,60,120,250,500,1000,2000,5000,10000,20000,50000,100000,max");
  // A pace on the ladder, or none, is not offered twice.
  EXPECT_EQ(speedChoicesText(speedChoices(250)), speedChoicesText(speedChoices(std::nullopt)));
  // Off the ladder below and above, in its place.
  EXPECT_TRUE(speedChoicesText(speedChoices(3)).starts_with("3,15,18,30,"));
  EXPECT_TRUE(speedChoicesText(speedChoices(200000)).ends_with(",100000,200000,max"));
}

TEST(SpeedChoicesTest, ReadsAChoiceAsTheAddressReadsSpeed) {
  struct Case {
    std::string_view text;
    // Needed beside speed, because "max" and unreadable text both leave speed empty; only this
    // flag tells them apart.
    bool understood;
    std::optional<int> speed;
  };
  for (const Case& c : {Case{"250", true, 250}, Case{"max", true, std::nullopt},
                        Case{"period", true, 18}, Case{"0", false, std::nullopt},
                        Case{"fast", false, std::nullopt}, Case{"", false, std::nullopt}}) {
    const SpeedChoice choice = readSpeedChoice(c.text);
    EXPECT_EQ(choice.understood, c.understood) << c.text;
    EXPECT_EQ(choice.speed, c.speed) << c.text;
  }
}

}  // namespace
}  // namespace z::web
