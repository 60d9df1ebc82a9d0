/*
 * Checks the reading of key scripts at two levels. keysOfToken turns one token into the key texts
 * it stands for, or nothing if the token is unknown; parseKeyScript takes whole text, a step
 * number and a token to a line, and gives a flat list of ScriptedKey. A token may yield several
 * keys, and they all carry the step of their line. A malformed line throws a KeyScriptError that
 * holds the line number and a printable message.
 */
#include "platform/headless/key_script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "display/text_excerpt.h"

namespace z::headless {
namespace {

using Keys = std::vector<std::string>;

// Two characters, a NUL and then the scan code. The braced list keeps the NUL as a character,
// where a C string would end at it.
std::string ext(int scanCode) { return std::string{'\0', static_cast<char>(scanCode)}; }

struct TokenCase {
  const char* token;
  // An empty list is a token that is accepted but types nothing, as "type:" does; a refused token
  // gives no list at all.
  Keys keys;
};

TEST(KeyScriptTokens, EachTokenGivesTheReadKeyTextOfItsKey) {
  const TokenCase cases[] = {
      {"a", {"a"}},
      {"S", {"S"}},
      {"8", {"8"}},
      {".", {"."}},
      {">", {">"}},
      {"#", {"#"}},
      {"~", {"~"}},
      {"space", {" "}},
      {"enter", {"\r"}},
      {"tab", {"\t"}},
      {"esc", {"\x1b"}},
      {"backspace", {"\b"}},
      {"up", {ext(72)}},
      {"down", {ext(80)}},
      {"left", {ext(75)}},
      {"right", {ext(77)}},
      {"home", {ext(71)}},
      {"end", {ext(79)}},
      {"ins", {ext(82)}},
      {"del", {ext(83)}},
      {"ctrl-end", {ext(117)}},
      {"ctrl-c", {"\x03"}},
      {"ctrl-break", {"\x03"}},
      {"f1", {ext(59)}},
      {"f2", {ext(60)}},
      {"f5", {ext(63)}},
      {"f9", {ext(67)}},
      {"f10", {ext(68)}},
      {"type:1.5", {"1", ".", "5"}},
      {"type: a b ", {" ", "a", " ", "b", " "}},
      {"type:", {}},
      {"type:type:", {"t", "y", "p", "e", ":"}},
  };
  for (const TokenCase& c : cases) {
    const auto keys = keysOfToken(c.token);
    ASSERT_TRUE(keys.has_value()) << c.token;
    EXPECT_EQ(*keys, c.keys) << c.token;
  }
}

TEST(KeyScriptTokens, UnknownTokensAreRefused) {
  // Names match whole and in their exact case. A bare blank is refused, since the token for it is
  // "space", and the last entry is one character but two bytes.
  const char* unknown[] = {"",   " ",    "ab",   "Enter",  "F1",   "f0",     "f11",     "ctrl-x",
                           "\t", "\x7f", "\x01", "Type:x", "type", "spacee", "\xc3\xa9"};
  for (const char* token : unknown) EXPECT_FALSE(keysOfToken(token).has_value()) << token;
}

TEST(KeyScript, ReadsStepsAndKeysInFileOrder) {
  // Tabs and runs of blanks part step from token, a carriage return before the newline is dropped,
  // "#20 b" is a comment, and the last line needs no newline. The last step does not fit in 32
  // bits.
  const std::string script =
      "# a comment\n"
      "\n"
      "0 a\n"
      "   \n"
      "5 enter\n"
      "5 type:x y\n"
      "12\tup\r\n"
      "12   f10  \n"
      "#20 b\n"
      "99999999999 e";
  const std::vector<ScriptedKey> expected = {
      {0, "a"}, {5, "\r"},     {5, "x"},      {5, " "},
      {5, "y"}, {12, ext(72)}, {12, ext(68)}, {99999999999, "e"},
  };
  EXPECT_EQ(parseKeyScript(script), expected);
}

TEST(KeyScript, TypedTextKeepsEveryBlankToTheEndOfTheLine) {
  // One blank before the 1 and two after it make four keys; trimming the line would lose the last
  // two.
  const std::vector<ScriptedKey> expected = {{3, " "}, {3, "1"}, {3, " "}, {3, " "}};
  EXPECT_EQ(parseKeyScript("3 type: 1  \n"), expected);
}

TEST(KeyScript, AnEmptyScriptHasNoKeys) {
  EXPECT_TRUE(parseKeyScript("").empty());
  EXPECT_TRUE(parseKeyScript("# only a comment\n\n").empty());
}

struct BadScript {
  std::string text;
  // Counted from 1, with comments and empty lines included: "# c", an empty line and "7 Enter"
  // give 3.
  int line;
  std::string messagePart;
};

TEST(KeyScript, ErrorsNameTheLineAndTheProblem) {
  // A step must begin the line with a digit, fit its integer type and not fall below the one
  // before: 5 after 5 passes, 4 after 5 does not.
  const BadScript cases[] = {
      {"0 a\n1 b\n2 bogus\n", 3, "unknown key token \"bogus\""},
      {"# c\n\n7 Enter\n", 3, "unknown key token \"Enter\""},
      {"x a\n", 1, "step number"},
      {"0 a\n-1 a\n", 2, "step number"},
      {"+1 a\n", 1, "step number"},
      {" 1 a\n", 1, "step number"},
      {"1a\n", 1, "step number"},
      {"99999999999999999999 a\n", 1, "step number"},
      {"0 a\n4\n", 2, "missing key token"},
      {"4   \n", 1, "missing key token"},
      {"5 a\n5 b\n4 c\n", 3, "smaller than the step before it (5)"},
      {"0 a\r\n1 b\r\n2 ab\r\n", 3, "unknown key token \"ab\""},
      // Outside text is quoted short and escaped: no control byte reaches the terminal, and
      // a NUL does not cut the message short.
      {std::string("1 \x1b[2J\0x\n", 9), 1, "unknown key token \"\\x1B[2J\\x00x\""},
      {"1 " + std::string(500, 'k') + "\n", 1,
       "unknown key token \"" + std::string(kExcerptLength, 'k') + "...\""},
      {"1 type:" + std::string(kKeyScriptMaxLineLength, 'k') + "\n", 1, "longer than 1024 bytes"},
  };
  for (const BadScript& c : cases) {
    try {
      parseKeyScript(c.text);
      ADD_FAILURE() << "accepted: " << c.text;
      continue;
    } catch (const KeyScriptError& e) {
      EXPECT_EQ(e.line(), c.line) << c.text;
      const std::string message = e.what();
      EXPECT_NE(message.find("line " + std::to_string(c.line) + ":"), std::string::npos) << message;
      EXPECT_NE(message.find(c.messagePart), std::string::npos) << message;
      // Where char is signed, bytes from 0x80 up are negative and fail here along with the control
      // bytes.
      EXPECT_TRUE(std::all_of(message.begin(), message.end(), [](char m) { return m >= ' '; }));
    }
  }
}

}  // namespace
}  // namespace z::headless
