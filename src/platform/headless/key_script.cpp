/*
 * Parses a key script line by line into a flat list of keys ordered by step. Each line gives a
 * step number and a token; keysOfToken expands the token into one or more keys, which all receive
 * that step. The first line that breaks a rule ends the parse with a KeyScriptError, so no partial
 * script is returned.
 */
#include "platform/headless/key_script.h"

#include <array>
#include <charconv>

#include "display/keyboard.h"
#include "display/text_excerpt.h"

namespace z::headless {
namespace {

struct NamedKey {
  std::string_view name;
  std::string key;
};

// Relies on the scan codes of F1 to F10 being consecutive: n = 10 gives kScanF1 + 9.
std::string functionKey(int n) { return extendedKey(static_cast<char>(kScanF1 + n - 1)); }

const std::array<NamedKey, 26>& namedKeys() {
  static const std::array<NamedKey, 26> keys{{
      {"space", " "},
      {"enter", "\r"},
      {"tab", "\t"},
      {"esc", "\x1b"},
      {"backspace", "\b"},
      {"up", extendedKey(kScanUp)},
      {"down", extendedKey(kScanDown)},
      {"left", extendedKey(kScanLeft)},
      {"right", extendedKey(kScanRight)},
      {"home", extendedKey(kScanHome)},
      {"end", extendedKey(kScanEnd)},
      {"ins", extendedKey(kScanInsert)},
      {"del", extendedKey(kScanDelete)},
      {"ctrl-end", extendedKey(kScanCtrlEnd)},
      {"ctrl-c", "\x03"},
      {"ctrl-break", "\x03"},
      {"f1", functionKey(1)},
      {"f2", functionKey(2)},
      {"f3", functionKey(3)},
      {"f4", functionKey(4)},
      {"f5", functionKey(5)},
      {"f6", functionKey(6)},
      {"f7", functionKey(7)},
      {"f8", functionKey(8)},
      {"f9", functionKey(9)},
      {"f10", functionKey(10)},
  }};
  return keys;
}

constexpr std::string_view kTypePrefix = "type:";

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimTrailingBlanks(std::string_view s) {
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

std::string_view skipBlanks(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  return s;
}

}  // namespace

KeyScriptError::KeyScriptError(int line, const std::string& message)
    : std::runtime_error("line " + std::to_string(line) + ": " + message), line_(line) {}

std::optional<std::vector<std::string>> keysOfToken(std::string_view token) {
  if (token.starts_with(kTypePrefix)) {
    // Each byte after the prefix is one key, blanks included. "type:" alone gives an empty list,
    // which is a known token with no keys, not an unknown one.
    std::vector<std::string> keys;
    for (char c : token.substr(kTypePrefix.size())) keys.emplace_back(1, c);
    return keys;
  }
  // A single visible ASCII character stands for itself. Blank and control keys need a name from
  // the table, which is matched exactly, case included.
  if (token.size() == 1 && token[0] > ' ' && token[0] < '\x7f') {
    return std::vector<std::string>{std::string(token)};
  }
  for (const NamedKey& named : namedKeys()) {
    if (named.name == token) return std::vector<std::string>{named.key};
  }
  return std::nullopt;
}

std::vector<ScriptedKey> parseKeyScript(std::string_view text) {
  std::vector<ScriptedKey> script;
  std::int64_t lastStep = 0;
  int lineNumber = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Checked before comments are skipped, so an overlong comment line is refused too. A carriage
    // return before the newline is not counted.
    if (line.size() > kKeyScriptMaxLineLength) {
      throw KeyScriptError(lineNumber, "longer than " + std::to_string(kKeyScriptMaxLineLength) +
                                           " bytes (\"" + textExcerpt(line) + "\")");
    }
    if (skipBlanks(line).empty() || line.front() == '#') continue;

    std::int64_t step = 0;
    const auto [rest, status] = std::from_chars(line.data(), line.data() + line.size(), step);
    const auto stepLength = static_cast<std::size_t>(rest - line.data());
    // from_chars reads a minus sign, so "-0" would pass as step 0 without the explicit test. The
    // step must end at a blank or the line's end: "12a" stops after two characters, at "a", and is
    // refused.
    if (status != std::errc{} || line.front() == '-' ||
        (stepLength < line.size() && !isBlank(line[stepLength]))) {
      throw KeyScriptError(lineNumber, "expected a step number (0 or more) at the start");
    }
    // Equal steps are allowed, and their keys keep the order of the lines.
    if (step < lastStep) {
      throw KeyScriptError(lineNumber, "step " + std::to_string(step) +
                                           " is smaller than the step before it (" +
                                           std::to_string(lastStep) + ")");
    }
    std::string_view token = skipBlanks(line.substr(stepLength));
    // Trailing blanks after "type:" are keys to be typed, so only other tokens are trimmed.
    if (!token.starts_with(kTypePrefix)) token = trimTrailingBlanks(token);
    if (token.empty()) throw KeyScriptError(lineNumber, "missing key token after the step");
    const auto keys = keysOfToken(token);
    if (!keys) throw KeyScriptError(lineNumber, "unknown key token \"" + textExcerpt(token) + "\"");
    // "5 type:ab" adds {5, "a"} and then {5, "b"}.
    for (const std::string& key : *keys) script.push_back({step, key});
    lastStep = step;
  }
  return script;
}

}  // namespace z::headless
