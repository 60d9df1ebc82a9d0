/*
 * Turns command-line text into typed values, or into a UsageError that says what was expected. The
 * detail helpers serve the header's templates: parseOptions splits an argument, finds its table
 * entry and asks takes() whether a value must be fetched, while optionHelp prints entries through
 * helpLine. ArgumentReader holds the position, so fetching a value also moves the parsing loop
 * past it.
 */
#include "platform/cli/command_line.h"

#include <charconv>

#include "display/text_excerpt.h"

namespace z::cli {
namespace {

constexpr std::size_t kHelpColumn = 24;

}  // namespace

std::string_view ArgumentReader::value(std::string_view option) {
  if (done()) throw UsageError(std::string(option) + " needs a value");
  return take();
}

std::string quoted(std::string_view text) { return "\"" + textExcerpt(text) + "\""; }

std::int64_t parseInteger(std::string_view option, std::string_view text, std::int64_t min,
                          std::int64_t max, std::string_view range) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [rest, status] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use, so "60x" yields 60 and is refused
  // because rest falls short of end. Numbers beyond 64 bits fail through status.
  if (text.empty() || status != std::errc{} || rest != end || value < min || value > max) {
    throw UsageError(std::string(option) + " needs " + std::string(range) + ", not " +
                     quoted(text));
  }
  return value;
}

std::filesystem::path parsePath(std::string_view option, std::string_view text) {
  if (text.empty()) throw UsageError(std::string(option) + " needs a non-empty name");
  return std::filesystem::path(text);
}

std::int16_t parseSeed(std::string_view option, std::string_view text) {
  // The range passed here is exactly that of int16_t, so the cast loses nothing.
  return static_cast<std::int16_t>(
      parseInteger(option, text, -32768, 32767, "an integer from -32768 to 32767"));
}

UsageError unknownArgument(std::string_view argument) {
  return UsageError(argument.starts_with("-") ? "unknown option " + quoted(argument)
                                              : "unexpected argument " + quoted(argument));
}

namespace detail {

Takes takes(std::string_view valueName) {
  if (valueName.empty()) return Takes::Nothing;
  return valueName.starts_with("[") ? Takes::OptionalValue : Takes::Value;
}

std::pair<std::string_view, std::optional<std::string_view>> splitArgument(
    std::string_view argument) {
  const std::size_t equals = argument.find('=');
  // "--speed=60" gives "--speed" and "60"; "--speed=" gives an empty value, which differs from
  // none.
  if (!argument.starts_with("--") || equals == std::string_view::npos) return {argument, {}};
  return {argument.substr(0, equals), argument.substr(equals + 1)};
}

std::string helpLine(std::string_view name, std::string_view value, std::string_view help) {
  std::string line = "  " + std::string(name);
  if (!value.empty()) line += (value.starts_with("[") ? "" : " ") + std::string(value);
  // At least two blanks must separate the columns. "  --speed N|max|period" is 22 characters and
  // just fits; anything longer puts its help on the next line.
  line += line.size() + 2 <= kHelpColumn ? std::string(kHelpColumn - line.size(), ' ')
                                         : "\n" + std::string(kHelpColumn, ' ');
  // Help that runs over several lines keeps to the help column.
  for (std::size_t newline = help.find('\n'); newline != std::string_view::npos;
       newline = help.find('\n')) {
    line += std::string(help.substr(0, newline + 1)) + std::string(kHelpColumn, ' ');
    help.remove_prefix(newline + 1);
  }
  return line + std::string(help) + "\n";
}

}  // namespace detail
}  // namespace z::cli
