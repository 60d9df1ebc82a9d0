#pragma once
// The file parameters screen: drive and file numbers of the three file operations, and the
// last error.
#include <vector>

#include "screens/tailor_fields.h"
#include "shell/parameter_set.h"

namespace z {

std::vector<ScreenField> fileScreenFields(ParameterSet& params);
void drawFileScreen(Screen& screen, ParameterSet& params);

}  // namespace z
