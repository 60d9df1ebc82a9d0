#include "files/parameter_lines.h"

#include "model/parameter_table.h"

namespace z::files {

std::vector<FieldRef> lineFields(ParameterSet& params, FileHeader& header, int line) {
  if (line == 1) return {&header.a, &header.b};
  return prmLineFields(params, line);
}

}  // namespace z::files
