#pragma once
// What both programs' command lines are made of: the error for a command line that cannot
// be run, a reader over the arguments, the readers of values, and a table-driven parser in
// which an option is one entry (name, value, help line, what it sets).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "display/version.h"

namespace z::cli {

// A command line that cannot be run; the message says what is wrong.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ArgumentReader {
 public:
  explicit ArgumentReader(std::span<const std::string_view> args) : args_(args) {}
  bool done() const { return next_ == args_.size(); }
  std::string_view take() { return args_[next_++]; }
  // The argument after `option`; a missing one is a usage error.
  std::string_view value(std::string_view option);

 private:
  std::span<const std::string_view> args_;
  std::size_t next_ = 0;
};

// Text from the command line as a message quotes it: short, with control bytes escaped.
std::string quoted(std::string_view text);

// A whole number from min to max; `range` describes the range for the message.
std::int64_t parseInteger(std::string_view option, std::string_view text, std::int64_t min,
                          std::int64_t max, std::string_view range);
std::filesystem::path parsePath(std::string_view option, std::string_view text);
// The random seed, -32768..32767.
std::int16_t parseSeed(std::string_view option, std::string_view text);

// "unknown option" or "unexpected argument", as the argument is.
UsageError unknownArgument(std::string_view argument);

// One option of a table-driven command line. `value` names what it takes ("" for a flag;
// in brackets, as "[=MODE]", a value that may follow "=" and may be left out); `read` gets
// the value ("" when none was given).
template <class Settings>
struct Option {
  std::string_view name;
  std::string_view value;
  std::string_view help;
  void (*read)(Settings& settings, std::string_view option, std::string_view value);
};

namespace detail {

enum class Takes { Nothing, Value, OptionalValue };
Takes takes(std::string_view valueName);
// Splits "--name=value" at the first "=".
std::pair<std::string_view, std::optional<std::string_view>> splitArgument(
    std::string_view argument);
std::string helpLine(std::string_view name, std::string_view value, std::string_view help);

}  // namespace detail

// Reads every argument into `settings` through the table. Values follow their option as the
// next argument or after "=" ("--speed 60", "--speed=60").
template <class Settings>
void parseOptions(std::span<const Option<Settings>> table, std::span<const std::string_view> args,
                  Settings& settings) {
  ArgumentReader reader(args);
  while (!reader.done()) {
    const std::string_view argument = reader.take();
    const auto [name, attached] = detail::splitArgument(argument);
    const Option<Settings>* option = nullptr;
    for (const Option<Settings>& candidate : table) {
      if (candidate.name == name) option = &candidate;
    }
    if (option == nullptr) throw unknownArgument(argument);
    switch (detail::takes(option->value)) {
      case detail::Takes::Nothing:
        if (attached) throw UsageError(std::string(name) + " takes no value");
        option->read(settings, name, {});
        break;
      case detail::Takes::Value:
        option->read(settings, name, attached ? *attached : reader.value(name));
        break;
      case detail::Takes::OptionalValue:
        option->read(settings, name, attached.value_or(std::string_view{}));
        break;
    }
  }
}

// One aligned line per option: name, value and help.
template <class Settings>
std::string optionHelp(std::span<const Option<Settings>> table) {
  std::string text;
  for (const Option<Settings>& option : table) {
    text += detail::helpLine(option.name, option.value, option.help);
  }
  return text;
}

}  // namespace z::cli
