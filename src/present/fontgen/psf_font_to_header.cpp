// Build tool: turns an 8x8 console font with a Unicode table (PSF version 1) into a C++
// header holding the 256 glyphs of the PC character set, looked up by their Unicode
// characters. Usage: psf_font_to_header <font.psf> <header.h>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "present/cp437.h"

namespace {

constexpr std::uint8_t kMagic0 = 0x36;
constexpr std::uint8_t kMagic1 = 0x04;
constexpr std::uint8_t kMode512 = 0x01;
constexpr std::uint8_t kModeHasTable = 0x02;
constexpr std::uint16_t kTableSequenceStart = 0xFFFE;
constexpr std::uint16_t kTableGlyphEnd = 0xFFFF;
constexpr std::size_t kHeaderSize = 4;
constexpr std::size_t kGlyphHeight = 8;

// Characters the font lacks but whose near twins it has: the right- and left-pointing
// pointers of codes 16 and 17 are found under the triangles (which the font draws as arrows).
constexpr std::array<std::pair<char32_t, char32_t>, 2> kAlternatives{{
    {0x25BA, 0x25B6},
    {0x25C4, 0x25C0},
}};
// Shown for a character the font lacks.
constexpr char32_t kReplacementCharacter = 0xFFFD;

struct Font {
  std::vector<std::array<std::uint8_t, kGlyphHeight>> glyphs;
  std::map<char32_t, std::size_t> glyphOf;
};

std::optional<Font> readFont(const std::vector<std::uint8_t>& data) {
  if (data.size() < kHeaderSize || data[0] != kMagic0 || data[1] != kMagic1) return std::nullopt;
  const std::uint8_t mode = data[2];
  if ((mode & kModeHasTable) == 0 || data[3] != kGlyphHeight) return std::nullopt;
  const std::size_t count = (mode & kMode512) != 0 ? 512 : 256;
  const std::size_t tableStart = kHeaderSize + count * kGlyphHeight;
  if (data.size() < tableStart) return std::nullopt;

  Font font;
  font.glyphs.resize(count);
  for (std::size_t g = 0; g < count; ++g) {
    for (std::size_t line = 0; line < kGlyphHeight; ++line) {
      font.glyphs[g][line] = data[kHeaderSize + g * kGlyphHeight + line];
    }
  }
  // The table lists, per glyph, its single characters, then optional combining sequences
  // (after FFFE), then FFFF. Only the single characters matter here.
  std::size_t glyph = 0;
  bool inSequences = false;
  for (std::size_t at = tableStart; at + 1 < data.size() && glyph < count; at += 2) {
    const auto value = static_cast<std::uint16_t>(data[at] | (data[at + 1] << 8));
    if (value == kTableGlyphEnd) {
      ++glyph;
      inSequences = false;
    } else if (value == kTableSequenceStart) {
      inSequences = true;
    } else if (!inSequences) {
      font.glyphOf.emplace(static_cast<char32_t>(value), glyph);
    }
  }
  return font;
}

std::optional<std::size_t> glyphFor(const Font& font, char32_t character) {
  if (auto found = font.glyphOf.find(character); found != font.glyphOf.end()) return found->second;
  for (const auto& [wanted, alternative] : kAlternatives) {
    if (wanted != character) continue;
    if (auto found = font.glyphOf.find(alternative); found != font.glyphOf.end()) {
      return found->second;
    }
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <font.psf> <header.h>\n", argv[0]);
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const std::vector<std::uint8_t> data{std::istreambuf_iterator<char>(in),
                                       std::istreambuf_iterator<char>()};
  const std::optional<Font> font = readFont(data);
  if (!font) {
    std::fprintf(stderr, "%s: not an 8-line console font with a Unicode table\n", argv[1]);
    return 1;
  }
  const std::optional<std::size_t> replacement = glyphFor(*font, kReplacementCharacter);
  if (!replacement) {
    std::fprintf(stderr, "%s: the font has no replacement glyph\n", argv[1]);
    return 1;
  }

  std::string text =
      "#pragma once\n"
      "// Generated at build time from the console font; do not edit.\n"
      "#include <array>\n"
      "#include <cstdint>\n\n"
      "namespace z::present {\n\n"
      "// The 8x8 glyphs of the PC character set, top line first, leftmost pixel in bit 7.\n"
      "inline constexpr std::array<std::array<std::uint8_t, 8>, 256> kCp437Font{{\n";
  for (std::size_t code = 0; code < z::present::kCp437Unicode.size(); ++code) {
    const std::optional<std::size_t> found = glyphFor(*font, z::present::kCp437Unicode[code]);
    if (!found) std::fprintf(stderr, "note: code %zu has no glyph; using U+FFFD's\n", code);
    const std::size_t glyph = found.value_or(*replacement);
    text += "    {{";
    for (std::size_t line = 0; line < kGlyphHeight; ++line) {
      char byte[8];
      std::snprintf(byte, sizeof byte, "0x%02X%s", font->glyphs[glyph][line],
                    line + 1 < kGlyphHeight ? ", " : "");
      text += byte;
    }
    text += "}},\n";
  }
  text += "}};\n\n}  // namespace z::present\n";

  std::ofstream out(argv[2], std::ios::binary);
  out << text;
  return out ? 0 : 1;
}
