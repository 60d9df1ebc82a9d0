#pragma once
// The file parameters screen: drive and file numbers of the three file operations, and the
// last error.
#include <vector>

#include "model/parameter_set.h"
#include "screens/tailor_fields.h"

namespace z {

std::vector<ScreenField> fileScreenFields(ParameterSet& params);
void drawFileScreen(Screen& screen, ParameterSet& params);

}  // namespace z
