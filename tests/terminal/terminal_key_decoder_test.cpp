#include "platform/terminal/terminal_key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace z::terminal {
namespace {

std::string ext(int scan) { return std::string{'\0', static_cast<char>(scan)}; }

std::vector<std::string> decodeAll(std::string_view bytes, bool idle) {
  TerminalKeyDecoder decoder;
  decoder.feed(bytes);
  std::vector<std::string> keys;
  while (auto key = decoder.next(idle)) keys.push_back(*key);
  return keys;
}

struct DecodeCase {
  std::string bytes;
  std::vector<std::string> keys;
};

// Test names show the input bytes, escaped.
void PrintTo(const DecodeCase& c, std::ostream* os) { *os << testing::PrintToString(c.bytes); }

class TerminalKeyDecoderTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(TerminalKeyDecoderTest, DecodesWholeInput) {
  EXPECT_EQ(decodeAll(GetParam().bytes, true), GetParam().keys);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TerminalKeyDecoderTest,
    testing::Values(
        DecodeCase{"\r", {"\r"}}, DecodeCase{"\t", {"\t"}}, DecodeCase{" ", {" "}},
        DecodeCase{"aZ", {"a", "Z"}}, DecodeCase{"\x7f", {"\b"}}, DecodeCase{"\x03", {"\x03"}},
        DecodeCase{"\n", {"\n"}}, DecodeCase{"\x1b", {"\x1b"}}, DecodeCase{"\x1b[A", {ext(72)}},
        DecodeCase{"\x1b[B", {ext(80)}}, DecodeCase{"\x1b[C", {ext(77)}},
        DecodeCase{"\x1b[D", {ext(75)}}, DecodeCase{"\x1bOA", {ext(72)}},
        DecodeCase{"\x1b[H", {ext(71)}}, DecodeCase{"\x1b[F", {ext(79)}},
        DecodeCase{"\x1b[1~", {ext(71)}}, DecodeCase{"\x1b[4~", {ext(79)}},
        DecodeCase{"\x1b[2~", {ext(82)}}, DecodeCase{"\x1b[3~", {ext(83)}},
        DecodeCase{"\x1b[5~", {ext(73)}}, DecodeCase{"\x1b[6~", {ext(81)}},
        DecodeCase{"\x1b[1;5D", {ext(115)}}, DecodeCase{"\x1b[1;5C", {ext(116)}},
        DecodeCase{"\x1b[1;5H", {ext(119)}}, DecodeCase{"\x1b[1;5F", {ext(117)}},
        DecodeCase{"\x1b[4;5~", {ext(117)}}, DecodeCase{"\x1bOP", {ext(59)}},
        DecodeCase{"\x1bOS", {ext(62)}}, DecodeCase{"\x1b[15~", {ext(63)}},
        DecodeCase{"\x1b[21~", {ext(68)}}, DecodeCase{"\x1b[[A", {ext(59)}},
        DecodeCase{"\x1b[1;2P", {ext(84)}}, DecodeCase{"\x1b[Z", {ext(15)}},
        // An unknown sequence is dropped whole; the keys around it stay.
        DecodeCase{"a\x1b[99~b", {"a", "b"}}, DecodeCase{"\x1b[200~x", {"x"}},
        // ESC before a byte that starts no sequence is the ESC key.
        DecodeCase{"\x1bx", {"\x1b", "x"}}, DecodeCase{"\x1b\x1b", {"\x1b", "\x1b"}},
        // UTF-8 becomes the PC character set; what it lacks, and broken bytes, are dropped.
        DecodeCase{"\xC3\xA9", {"\x82"}}, DecodeCase{"\xE2\x96\x88", {"\xDB"}},
        DecodeCase{"\xE2\x82\xAC"
                   "a",
                   {"a"}},
        DecodeCase{"\xFF"
                   "a",
                   {"a"}}));

TEST(TerminalKeyDecoderWaitTest, UnfinishedSequenceWaitsUntilTheInputIsIdle) {
  TerminalKeyDecoder decoder;
  decoder.feed("\x1b");
  EXPECT_EQ(decoder.next(false), std::nullopt);
  decoder.feed("[");
  EXPECT_EQ(decoder.next(false), std::nullopt);
  decoder.feed("A");
  EXPECT_EQ(decoder.next(false), ext(72));
  EXPECT_EQ(decoder.next(true), std::nullopt);
}

TEST(TerminalKeyDecoderWaitTest, LoneEscapeIsTheEscapeKeyOnceIdle) {
  TerminalKeyDecoder decoder;
  decoder.feed("\x1b[");
  EXPECT_EQ(decoder.next(false), std::nullopt);
  EXPECT_EQ(decoder.next(true), "\x1b");
  EXPECT_EQ(decoder.next(true), "[");
  EXPECT_EQ(decoder.next(true), std::nullopt);
}

TEST(TerminalKeyDecoderWaitTest, SplitUtf8CharacterWaitsForItsRest) {
  TerminalKeyDecoder decoder;
  decoder.feed("\xC3");
  EXPECT_EQ(decoder.next(false), std::nullopt);
  decoder.feed("\xA9");
  EXPECT_EQ(decoder.next(false), "\x82");
}

// Ctrl+F7, Ctrl+F11 and Ctrl+F12 are z's own, as in the window: commands, never keys of the
// program, taking their turn among the keys around them; F11 and F12 otherwise are no keys at
// all.
TEST(TerminalKeyDecoderCommandTest, CtrlF7CtrlF11AndCtrlF12AreZsAndReachNoProgram) {
  using enum TerminalCommand;
  struct Case {
    std::string bytes;
    std::vector<std::string> keys;
    std::vector<TerminalCommand> commands;
  };
  const Case cases[] = {
      {"\x1b[23;5~", {}, {Slower}},
      {"\x1b[24;5~", {}, {Faster}},
      {"a\x1b[24;5~\x1b[24;5~b\x1b[23;5~", {"a", "b"}, {Faster, Faster, Slower}},
      {"\x1b[23~\x1b[24~", {}, {}},                // F11, F12
      {"\x1b[24;6~\x1b[24;7~\x1b[24;3~", {}, {}},  // with Shift or Alt besides, or Alt alone
      {"\x1b[21;5~", {ext(103)}, {}},              // Ctrl+F10 stays the program's
      {"x\x1b[18;5~y", {"x", "y"}, {ShowPatternCode}},
      {"\x1b[18~\x1b[18;2~", {ext(65), ext(90)}, {}},  // F7 and Shift+F7 stay the program's
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    TerminalKeyDecoder decoder;
    decoder.feed(c.bytes);
    std::vector<std::string> keys;
    while (auto key = decoder.next(true)) keys.push_back(*key);
    EXPECT_EQ(keys, c.keys);
    EXPECT_EQ(decoder.takeCommands(), c.commands);
    EXPECT_TRUE(decoder.takeCommands().empty()) << "a command is taken once";
  }
}

}  // namespace
}  // namespace z::terminal
