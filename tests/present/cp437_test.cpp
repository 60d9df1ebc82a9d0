/*
 * Checks the two directions between code page 437 and Unicode, and the UTF-8 encoder and decoder.
 * A table gives the character for a code, and a lookup gives the code for a character or nothing.
 */
#include "present/cp437.h"

#include <gtest/gtest.h>

#include "present/utf8.h"

namespace z::present {
namespace {

TEST(Cp437Test, PrintableCodesRoundTripThroughUnicode) {
  // Codes 32 and 255 are checked below from literal characters instead of table entries.
  for (int code = 33; code < 256; ++code) {
    if (code == 255) continue;  // the no-break space
    EXPECT_EQ(cp437FromUnicode(kCp437Unicode[static_cast<std::size_t>(code)]), code) << code;
  }
  EXPECT_EQ(cp437FromUnicode(U' '), 32);
  EXPECT_EQ(cp437FromUnicode(U'\u00A0'), 255);
}

// Fixed pairs are needed because a table with two entries swapped would still pass the round trip.
// The middle dot (250) and the bullet operator (249) look alike and are easily exchanged.
TEST(Cp437Test, KnownCharacters) {
  const struct {
    char32_t unicode;
    int code;
  } cases[] = {{U'A', 65},       {U'\u00E9', 130}, {U'\u00C7', 128}, {U'\u2588', 219},
               {U'\u2302', 127}, {U'\u03C0', 227}, {U'\u00B7', 250}, {U'\u2219', 249}};
  for (const auto& c : cases) {
    EXPECT_EQ(kCp437Unicode[static_cast<std::size_t>(c.code)], c.unicode) << c.code;
    EXPECT_EQ(cp437FromUnicode(c.unicode), c.code) << c.code;
  }
}

// The table holds a character for codes 1 to 31, but the lookup refuses to turn those back into
// control codes.
TEST(Cp437Test, ControlCodeShapesAndUnknownCharactersGiveNoCode) {
  for (int code = 1; code < 32; ++code) {
    EXPECT_EQ(cp437FromUnicode(kCp437Unicode[static_cast<std::size_t>(code)]), std::nullopt)
        << code;
  }
  EXPECT_EQ(cp437FromUnicode(U'\u20AC'), std::nullopt);
  EXPECT_EQ(cp437FromUnicode(U'\t'), std::nullopt);
}

TEST(Utf8Test, EncodesAndDecodesEveryLength) {
  // These characters take one, two, three and four bytes.
  for (const char32_t c : {U'A', U'\u00E9', U'\u2588', U'\U0001F600'}) {
    std::string bytes;
    appendUtf8(bytes, c);
    const Utf8Step step = decodeUtf8(bytes);
    EXPECT_EQ(step.kind, Utf8Step::Kind::Character);
    EXPECT_EQ(step.character, c);
    EXPECT_EQ(step.length, bytes.size());
  }
}

// Incomplete means that more bytes could still finish the character, as with the first two of
// three. Invalid covers a stray continuation byte, an overlong zero (C0 80) and a surrogate (ED A0
// 80). The literal before "A" is split because the hex escape would otherwise take in the letter
// as a digit.
TEST(Utf8Test, RecognisesBrokenAndUnfinishedBytes) {
  const struct {
    std::string bytes;
    Utf8Step::Kind kind;
  } cases[] = {{"\xE2\x96", Utf8Step::Kind::Incomplete},
               {"\xC3", Utf8Step::Kind::Incomplete},
               {"\xFF", Utf8Step::Kind::Invalid},
               {"\x80", Utf8Step::Kind::Invalid},
               {"\xC3"
                "A",
                Utf8Step::Kind::Invalid},
               {"\xC0\x80", Utf8Step::Kind::Invalid},
               {"\xED\xA0\x80", Utf8Step::Kind::Invalid}};
  for (const auto& c : cases) EXPECT_EQ(decodeUtf8(c.bytes).kind, c.kind) << c.bytes.size();
}

}  // namespace
}  // namespace z::present
