#pragma once
// The standard streams of both programs: present from the start, and their failures told.
#include <string_view>

namespace z::cli {

// Opens /dev/null onto each of descriptors 0, 1 and 2 that is closed, so that nothing opened
// later (the display's connection, a file being saved) takes its number and receives what
// is written to the standard streams. Call first thing in main.
void openClosedStandardStreams();

// Flushes the standard output at the end of a run that went well (`status` 0). When anything
// written there was lost (a full disk, a closed pipe), says so on the standard error as
// "PROGRAM: cannot write the standard output: WHY" and returns 1; otherwise `status`.
int finishStandardOutput(std::string_view program, int status);

}  // namespace z::cli
