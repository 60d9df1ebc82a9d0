#pragma once
// One line step of a restore: reads every value of the line, then stores them all; a step
// that fails raises its error and stores none of them.
#include "display/error_sink.h"
#include "files/parameter_lines.h"
#include "files/value_reader.h"

namespace z::files {

// reader is null when the file did not open: the step then fails with 52 (bad file number).
// The header values of line 1 go to `header`, which the caller throws away.
void readParameterLine(ParameterSet& params, FileHeader& header, ValueReader* reader, int line,
                       ErrorSink& errors);

}  // namespace z::files
