/*
 * Builds short English message lines from the arguments alone, keeping no state. saveMessage()
 * gets the reason for a failure from errorText(), which searches a fixed table.
 */
#include "present/message_texts.h"

#include <array>
#include <string_view>

#include "display/error_sink.h"
#include "platform/cli/desktop_command_line.h"

namespace z::present {
namespace {

struct ErrorName {
  int code;
  std::string_view name;
};

// Every error a save can raise.
constexpr std::array<ErrorName, 11> kErrorNames{{
    {kIllegalFunctionCall, "illegal function call"},
    {kBadFileNumber, "bad file number"},
    {kFileNotFound, "file not found"},
    {kDeviceIoError, "device I/O error"},
    {kDiskFull, "disk full"},
    {kBadFileName, "bad file name"},
    {kTooManyFiles, "too many files"},
    {kDiskWriteProtect, "disk write-protected"},
    {kDiskNotReady, "disk not ready"},
    {kDiskMediaError, "disk media error"},
    {kBadFileMode, "bad file mode"},
}};

}  // namespace

std::vector<std::string> paceMessage(std::optional<int> speed) {
  // No value means unpaced, which differs from zero: a speed of 0 would read "Pace: 0 steps/s".
  if (!speed) return {"Pace: max (unpaced)"};
  std::string text = "Pace: " + std::to_string(*speed) + " steps/s";
  if (*speed == cli::kPeriodSpeed) text += " (period)";
  return {text};
}

std::string errorText(int code) {
  for (const ErrorName& error : kErrorNames) {
    if (error.code == code)
      return std::string(error.name) + " (error " + std::to_string(code) + ")";
  }
  // A code outside the table still shows its number, so the table may lag behind new codes.
  return "error " + std::to_string(code);
}

std::vector<std::string> saveMessage(const SaveOutcome& outcome) {
  const std::string name = outcome.name.empty() ? "no file" : outcome.name;
  // Code 0 means the save succeeded, and only then is the path shown; otherwise the second line
  // holds the reason.
  if (outcome.errorCode == 0) return {"Saved " + name, outcome.path.string()};
  return {"Not saved: " + name, errorText(outcome.errorCode)};
}

}  // namespace z::present
