/*
 * Turns the page's argument strings into WebOptions by handing the shared command-line parser a
 * table. Each row pairs an option's name and help text with a function that stores its value. A
 * usage error comes back as text in the result, not as an exception.
 */
#include "platform/web/web_options.h"

#include <array>
#include <limits>
#include <string_view>

#include "platform/cli/command_line.h"
#include "platform/cli/desktop_command_line.h"

namespace z::web {
namespace {

// The 6 must match the rows: a row too many does not compile, one too few leaves an empty option
// in the table.
const std::array<cli::Option<WebOptions>, 6> kOptions{{
    {"--seed", "N", "a fixed random seed from -32768 to 32767; skips the title screen",
     [](WebOptions& o, std::string_view option, std::string_view value) {
       o.seed = cli::parseSeed(option, value);
     }},
    {"--speed", "N|max|period", "generation steps a second",
     [](WebOptions& o, std::string_view option, std::string_view value) {
       o.run.speed = cli::parseSpeed(option, value);
     }},
    {"--pattern", "CODE", "start from a pattern code (the page's link gives one)",
     [](WebOptions& o, std::string_view, std::string_view value) {
       // The value is only a view, so the options keep their own copy.
       o.pattern = std::string(value);
     }},
    {"--autorun", "", "start with AutoRun on",
     [](WebOptions& o, std::string_view, std::string_view) { o.autoRun = true; }},
    {"--mute", "", "no sound",
     [](WebOptions& o, std::string_view, std::string_view) { o.run.mute = true; }},
    {"--steps", "N", "end the run after N generation steps",
     [](WebOptions& o, std::string_view option, std::string_view value) {
       // A limit of 0 is accepted and differs from no limit, which leaves stepLimit empty.
       o.run.stepLimit =
           cli::parseInteger(option, value, 0, std::numeric_limits<std::int64_t>::max(),
                             "a whole number of steps from 0 on");
     }},
}};

}  // namespace

WebOptionsRead readWebOptions(const std::vector<std::string>& arguments) {
  const std::vector<std::string_view> args(arguments.begin(), arguments.end());
  WebOptionsRead read;
  try {
    cli::parseOptions<WebOptions>(kOptions, args, read.options);
  } catch (const cli::UsageError& error) {
    read.error = error.what();
  }
  return read;
}

}  // namespace z::web
