#pragma once
// Text from outside (a file, a name) as a message may quote it: at most a short excerpt, with
// every byte that is not printable ASCII shown as \xNN, so that nothing a message prints can
// flood or steer the terminal.
#include <cstddef>
#include <string>
#include <string_view>

namespace z {

inline constexpr std::size_t kExcerptLength = 40;
// Long enough for any sensible file name; a name made of control bytes still cannot flood.
inline constexpr std::size_t kNameExcerptLength = 256;

// The first `length` bytes of text, escaped, and "..." when text was longer.
std::string textExcerpt(std::string_view text, std::size_t length = kExcerptLength);

}  // namespace z
