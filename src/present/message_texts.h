#pragma once
// What the on-screen messages say, the same in every front end that shows them.
#include <optional>
#include <string>
#include <vector>

#include "display/host.h"

namespace z::present {

// The pace after a slower or faster key: "Pace: 250 steps/s", "Pace: 18 steps/s (period)",
// "Pace: max (unpaced)".
std::vector<std::string> paceMessage(std::optional<int> speed);

// "Saved A:Z3.PRM" and the file's path; or the file's name and why it was not saved.
std::vector<std::string> saveMessage(const SaveOutcome& outcome);

// A short name for one of the program's error codes ("disk full (error 61)"), or the bare
// number.
std::string errorText(int code);

}  // namespace z::present
