#pragma once
// The global parameters screen: sixteen settings in two columns.
#include <vector>

#include "screens/tailor_fields.h"
#include "shell/parameter_set.h"

namespace z {

inline constexpr int kGlobalColumnStep = 46;

std::vector<ScreenField> globalScreenFields(ParameterSet& params);
void drawGlobalScreen(Screen& screen, ParameterSet& params);

}  // namespace z
