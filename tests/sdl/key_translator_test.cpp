#include "platform/sdl/key_translator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace z::sdl {
namespace {

std::string ext(int scan) { return std::string{'\0', static_cast<char>(scan)}; }

struct KeyDownCase {
  SDL_Keycode key;
  std::uint16_t modifiers;
  std::string expected;  // "" = no key
};

void PrintTo(const KeyDownCase& c, std::ostream* os) {
  *os << "key " << c.key << " modifiers " << c.modifiers;
}

class SdlKeyDownTest : public testing::TestWithParam<KeyDownCase> {};

TEST_P(SdlKeyDownTest, GivesThePcCode) {
  KeyTranslator translator;
  const KeyAction action = translator.keyDown(GetParam().key, GetParam().modifiers);
  if (GetParam().expected.empty()) {
    EXPECT_EQ(action.kind, KeyAction::Kind::None);
  } else {
    EXPECT_EQ(action.kind, KeyAction::Kind::Key);
    EXPECT_EQ(action.key, GetParam().expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SdlKeyDownTest,
    testing::Values(
        KeyDownCase{SDLK_RETURN, KMOD_NONE, "\r"}, KeyDownCase{SDLK_KP_ENTER, KMOD_NONE, "\r"},
        KeyDownCase{SDLK_RETURN, KMOD_LCTRL, "\n"}, KeyDownCase{SDLK_TAB, KMOD_NONE, "\t"},
        KeyDownCase{SDLK_TAB, KMOD_LSHIFT, ext(15)}, KeyDownCase{SDLK_ESCAPE, KMOD_NONE, "\x1b"},
        KeyDownCase{SDLK_BACKSPACE, KMOD_NONE, "\b"}, KeyDownCase{SDLK_UP, KMOD_NONE, ext(72)},
        KeyDownCase{SDLK_DOWN, KMOD_NONE, ext(80)}, KeyDownCase{SDLK_LEFT, KMOD_NONE, ext(75)},
        KeyDownCase{SDLK_RIGHT, KMOD_NONE, ext(77)}, KeyDownCase{SDLK_LEFT, KMOD_RCTRL, ext(115)},
        KeyDownCase{SDLK_RIGHT, KMOD_LCTRL, ext(116)}, KeyDownCase{SDLK_HOME, KMOD_NONE, ext(71)},
        KeyDownCase{SDLK_HOME, KMOD_LCTRL, ext(119)}, KeyDownCase{SDLK_END, KMOD_NONE, ext(79)},
        KeyDownCase{SDLK_END, KMOD_LCTRL, ext(117)}, KeyDownCase{SDLK_PAGEUP, KMOD_NONE, ext(73)},
        KeyDownCase{SDLK_PAGEDOWN, KMOD_NONE, ext(81)},
        KeyDownCase{SDLK_INSERT, KMOD_NONE, ext(82)}, KeyDownCase{SDLK_DELETE, KMOD_NONE, ext(83)},
        KeyDownCase{SDLK_UP, KMOD_LCTRL, ext(72)}, KeyDownCase{SDLK_F1, KMOD_NONE, ext(59)},
        KeyDownCase{SDLK_F5, KMOD_NONE, ext(63)}, KeyDownCase{SDLK_F10, KMOD_NONE, ext(68)},
        KeyDownCase{SDLK_F1, KMOD_LSHIFT, ext(84)}, KeyDownCase{SDLK_F2, KMOD_LCTRL, ext(95)},
        KeyDownCase{SDLK_F10, KMOD_LALT, ext(113)},
        // Keypad with Num Lock off: the cursor keys; on: digits come as text.
        KeyDownCase{SDLK_KP_8, KMOD_NONE, ext(72)}, KeyDownCase{SDLK_KP_4, KMOD_NONE, ext(75)},
        KeyDownCase{SDLK_KP_PERIOD, KMOD_NONE, ext(83)}, KeyDownCase{SDLK_KP_8, KMOD_NUM, ""},
        // Ctrl-C and Ctrl-Break are character 3; Ctrl with letters the control characters.
        KeyDownCase{SDLK_c, KMOD_LCTRL, "\x03"}, KeyDownCase{SDLK_PAUSE, KMOD_RCTRL, "\x03"},
        KeyDownCase{SDLK_PAUSE, KMOD_NONE, ""}, KeyDownCase{SDLK_a, KMOD_LCTRL, "\x01"},
        KeyDownCase{SDLK_z, KMOD_LCTRL | KMOD_LSHIFT, "\x1a"}, KeyDownCase{SDLK_1, KMOD_LCTRL, ""},
        // Left Alt with letters and digits: extended codes, like the PC.
        KeyDownCase{SDLK_a, KMOD_LALT, ext(30)}, KeyDownCase{SDLK_e, KMOD_LALT, ext(18)},
        KeyDownCase{SDLK_m, KMOD_LALT, ext(50)}, KeyDownCase{SDLK_1, KMOD_LALT, ext(120)},
        KeyDownCase{SDLK_0, KMOD_LALT, ext(129)},
        // Printable keys come as text, also with AltGr (right Alt, or Ctrl with Alt).
        KeyDownCase{SDLK_a, KMOD_NONE, ""}, KeyDownCase{SDLK_a, KMOD_LSHIFT, ""},
        KeyDownCase{SDLK_SPACE, KMOD_NONE, ""}, KeyDownCase{SDLK_q, KMOD_RALT, ""},
        KeyDownCase{SDLK_q, KMOD_LCTRL | KMOD_LALT, ""},
        KeyDownCase{SDLK_LSHIFT, KMOD_LSHIFT, ""}));

TEST(SdlKeyTranslatorTest, PrintableKeysArriveOnceThroughTheirText) {
  KeyTranslator translator;
  EXPECT_EQ(translator.keyDown(SDLK_a, KMOD_LSHIFT).kind, KeyAction::Kind::None);
  EXPECT_EQ(translator.textInput("A"), std::vector<std::string>{"A"});
  EXPECT_EQ(translator.keyDown(SDLK_SPACE, KMOD_NONE).kind, KeyAction::Kind::None);
  EXPECT_EQ(translator.textInput(" "), std::vector<std::string>{" "});
}

TEST(SdlKeyTranslatorTest, TextOfAKeyThatGaveItsOwnCodeIsSwallowed) {
  KeyTranslator translator;
  // Ctrl-C, then whatever text a system might still send for that press.
  EXPECT_EQ(translator.keyDown(SDLK_c, KMOD_LCTRL).key, "\x03");
  EXPECT_TRUE(translator.textInput("c").empty());
  // Left Alt with a letter, likewise.
  EXPECT_EQ(translator.keyDown(SDLK_x, KMOD_LALT).key, ext(45));
  EXPECT_TRUE(translator.textInput("x").empty());
  // The next plain press is delivered again.
  translator.keyDown(SDLK_x, KMOD_NONE);
  EXPECT_EQ(translator.textInput("x"), std::vector<std::string>{"x"});
}

TEST(SdlKeyTranslatorTest, WindowHotkeysAreCommandsAndGiveNoKey) {
  const struct {
    SDL_Keycode key;
    std::uint16_t modifiers;
    WindowCommand command;
  } cases[] = {
      {SDLK_RETURN, KMOD_LALT, WindowCommand::ToggleFullScreen},
      {SDLK_RETURN, KMOD_RALT, WindowCommand::ToggleFullScreen},
      {SDLK_KP_ENTER, KMOD_LALT, WindowCommand::ToggleFullScreen},
      {SDLK_F11, KMOD_LCTRL, WindowCommand::Slower},
      {SDLK_F12, KMOD_RCTRL, WindowCommand::Faster},
      {SDLK_F5, KMOD_LCTRL, WindowCommand::Screenshot},
      {SDLK_PRINTSCREEN, KMOD_NONE, WindowCommand::Screenshot},
      {SDLK_PRINTSCREEN, KMOD_LSHIFT, WindowCommand::Screenshot},
      {SDLK_F6, KMOD_LCTRL, WindowCommand::ToggleRecording},
      {SDLK_F8, KMOD_RCTRL, WindowCommand::ToggleLook},
      {SDLK_F1, KMOD_RCTRL, WindowCommand::ShowKeys},
  };
  for (const auto& c : cases) {
    KeyTranslator translator;
    const KeyAction action = translator.keyDown(c.key, c.modifiers);
    EXPECT_EQ(action.kind, KeyAction::Kind::Window) << c.key;
    EXPECT_EQ(action.command, c.command) << c.key;
    EXPECT_TRUE(action.key.empty()) << c.key;
    EXPECT_TRUE(translator.textInput("\r").empty()) << c.key;
  }
  // Without Ctrl, F1, F5 and F8 stay the program's keys, and F11 and F12 give nothing.
  KeyTranslator translator;
  EXPECT_EQ(translator.keyDown(SDLK_F1, KMOD_NONE).key, ext(59));
  EXPECT_EQ(translator.keyDown(SDLK_F5, KMOD_NONE).key, ext(63));
  EXPECT_EQ(translator.keyDown(SDLK_F8, KMOD_NONE).key, ext(66));
  EXPECT_EQ(translator.keyDown(SDLK_F11, KMOD_NONE).kind, KeyAction::Kind::None);
}

TEST(SdlKeyTranslatorTest, TypedTextBecomesThePcCharacterSet) {
  KeyTranslator translator;
  // e-acute is 130, the pound sign 156; a character the set lacks is dropped; several
  // characters at once (an input method) come one key each.
  EXPECT_EQ(translator.textInput("\xC3\xA9"), std::vector<std::string>{"\x82"});
  EXPECT_EQ(translator.textInput("\xC2\xA3"), std::vector<std::string>{"\x9C"});
  EXPECT_TRUE(translator.textInput("\xE2\x82\xAC").empty());  // the euro sign
  EXPECT_EQ(translator.textInput("ab"), (std::vector<std::string>{"a", "b"}));
  // A symbol that shows as a control code never arrives as that control key.
  EXPECT_TRUE(translator.textInput("\xE2\x99\xA5").empty());  // the heart, code 3
}

}  // namespace
}  // namespace z::sdl
