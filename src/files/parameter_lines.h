#pragma once
// The 30 lines of the parameter file and the fields each one holds, in file order.
#include <vector>

#include "model/field_ref.h"
#include "model/parameter_set.h"

namespace z::files {

inline constexpr int kParameterLines = 30;

// The two numbers at the head of the file. A save writes the constants; a restore reads
// them into a scratch copy and throws them away.
struct FileHeader {
  i16 a = prmHeaderA;
  i16 b = prmHeaderB;
};

// The fields of `line` (1..30): the header's two numbers, then the parameters.
std::vector<FieldRef> lineFields(ParameterSet& params, FileHeader& header, int line);

}  // namespace z::files
