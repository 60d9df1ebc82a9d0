#pragma once
// The scripted keyboard of a headless run: one key a line, "STEP TOKEN".
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace z::headless {

// A script is read whole, so it is bounded: at most this many bytes, and lines of at most
// this many bytes (a "type:" line of that length is that many keys).
inline constexpr std::size_t kKeyScriptMaxBytes = 1 << 20;
inline constexpr std::size_t kKeyScriptMaxLineLength = 1024;

// One key and the generation step at whose start it enters the keyboard buffer.
struct ScriptedKey {
  std::int64_t step = 0;
  std::string key;  // the readKey text: one character, or character 0 and the scan code
  bool operator==(const ScriptedKey&) const = default;
};

// A line the parser could not read; line counts from 1.
class KeyScriptError : public std::runtime_error {
 public:
  KeyScriptError(int line, const std::string& message);
  int line() const { return line_; }

 private:
  int line_;
};

// The keys one token stands for, in order; empty when the token is unknown.
std::optional<std::vector<std::string>> keysOfToken(std::string_view token);

// Reads a whole script. Blank lines and lines starting with '#' are ignored; steps must
// not decrease; no line may be longer than kKeyScriptMaxLineLength. Throws KeyScriptError
// naming the first bad line and quoting at most a short, escaped excerpt of it.
std::vector<ScriptedKey> parseKeyScript(std::string_view text);

}  // namespace z::headless
