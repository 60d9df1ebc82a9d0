#pragma once
// The shell's entry for the applications: the whole program on one host.
#include "display/program_end.h"
#include "shell/startup.h"

namespace z {

struct Program;

// Start-up, then patterns until the program ends; returns why it ended.
ProgramEnd::Reason runUntilEnd(Program& program, const StartupOptions& options);

}  // namespace z
