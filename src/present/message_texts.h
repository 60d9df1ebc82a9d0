#pragma once
// What the on-screen messages say, the same in every front end that shows them.
#include <optional>
#include <string>
#include <vector>

#include "display/host.h"

namespace z::present {

// The pace after a slower or faster key: "250 steps/s", "18 steps/s (period)", "max (unpaced)".
std::string paceText(std::optional<int> speed);

// "Saved A:Z3.PRM" and the file's path; or the file's name and why it was not saved.
std::vector<std::string> saveMessage(const SaveOutcome& outcome);

// The program's name for one of its error codes ("disk full"), or the bare number.
std::string errorText(int code);

}  // namespace z::present
