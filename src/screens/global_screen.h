#pragma once
// The global parameters screen: sixteen settings in two columns.
#include "screens/tailor_fields.h"

namespace z {

inline constexpr int kGlobalColumnStep = 46;

void drawGlobalScreen(Screen& screen, ParameterSet& params);

}  // namespace z
