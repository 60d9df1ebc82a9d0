#pragma once
// The file parameters screen: drive and file numbers of the three file operations, and the
// last error.
#include "screens/tailor_fields.h"

namespace z {

void drawFileScreen(Screen& screen, ParameterSet& params);

}  // namespace z
