#pragma once
// The global parameters screen: sixteen settings in two columns.
#include <vector>

#include "model/parameter_set.h"
#include "screens/tailor_fields.h"

namespace z {

inline constexpr int kGlobalColumnStep = 46;

std::vector<ScreenField> globalScreenFields(ParameterSet& params);
void drawGlobalScreen(Screen& screen, ParameterSet& params);

}  // namespace z
