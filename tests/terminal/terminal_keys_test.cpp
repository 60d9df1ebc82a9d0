// The terminal's keys meet the same type-ahead rule as the window's.
#include "platform/terminal/terminal_keys.h"

#include <gtest/gtest.h>

#include <string>

#include "display/program_end.h"

namespace z::terminal {
namespace {

TEST(TerminalKeys, KeysTypedAheadBeyondFifteenAreDroppedAsInTheWindow) {
  TerminalKeys keys;
  const auto now = TerminalKeys::Clock::now();
  keys.receive("abcdefghijklmnopqrst", now);  // twenty keys in one read
  std::string taken;
  while (keys.keyWaiting()) taken += keys.take();
  EXPECT_EQ(taken, "abcdefghijklmno");
  EXPECT_EQ(keys.take(), "");
  keys.receive("\x1b[A", now);  // an escape sequence is one key
  EXPECT_EQ(keys.take(), (std::string{'\0', 72}));
}

TEST(TerminalKeys, TheEndOfInputEndsTheProgramOnceTheKeysBeforeItAreTaken) {
  TerminalKeys keys;
  keys.receive("x", TerminalKeys::Clock::now());
  keys.receive(std::nullopt, TerminalKeys::Clock::now());
  EXPECT_TRUE(keys.inputEnded());
  EXPECT_EQ(keys.take(), "x");
  EXPECT_THROW(keys.take(), ProgramEnd);
}

}  // namespace
}  // namespace z::terminal
