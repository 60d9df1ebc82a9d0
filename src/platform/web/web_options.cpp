#include "platform/web/web_options.h"

#include <charconv>
#include <cstdint>
#include <string_view>

namespace z::web {
namespace {

constexpr std::int64_t kFastestSpeed = 1'000'000;

std::optional<std::int64_t> wholeNumber(std::string_view text, std::int64_t least,
                                        std::int64_t most) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [rest, status] = std::from_chars(text.data(), end, value);
  if (text.empty() || status != std::errc{} || rest != end || value < least || value > most) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

WebOptionsRead readWebOptions(const std::vector<std::string>& arguments) {
  WebOptionsRead read;
  WebOptions& options = read.options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& option = arguments[i];
    if (option == "--autorun") {
      options.autoRun = true;
      continue;
    }
    const bool takesValue = option == "--seed" || option == "--speed" || option == "--steps";
    if (!takesValue) {
      read.error = "unknown option " + option;
      return read;
    }
    if (i + 1 == arguments.size()) {
      read.error = option + " needs a value";
      return read;
    }
    const std::string& value = arguments[++i];
    if (option == "--seed") {
      if (const auto seed = wholeNumber(value, -32768, 32767)) {
        options.seed = static_cast<i16>(*seed);
        continue;
      }
      read.error = "--seed must be a whole number from -32768 to 32767, not \"" + value + "\"";
    } else if (option == "--speed") {
      if (value == "max") {
        options.run.stepsPerSecond.reset();
        continue;
      }
      if (const auto speed = wholeNumber(value, 1, kFastestSpeed)) {
        options.run.stepsPerSecond = static_cast<double>(*speed);
        continue;
      }
      read.error =
          "--speed must be max or a whole number of steps a second from 1 to 1000000, "
          "not \"" +
          value + "\"";
    } else {
      if (const auto steps = wholeNumber(value, 0, INT64_MAX)) {
        options.run.stepLimit = *steps;
        continue;
      }
      read.error = "--steps must be a whole number from 0 on, not \"" + value + "\"";
    }
    return read;
  }
  return read;
}

}  // namespace z::web
