#pragma once
// The parameters screen of one dot: its type and the parameters of that type's mover.
#include <optional>

#include "screens/tailor_fields.h"

namespace z {

inline constexpr int kDotColumnStep = 23;

// Dot d (1 or 2) with the layout of its type.
void drawDotScreen(Screen& screen, ParameterSet& params, ErrorSink& errors, int d);
// The field an entry at the cursor position edits on dot d's screen.
std::optional<ScreenField> dotScreenFieldAt(ParameterSet& params, ErrorSink& errors, int d, int row,
                                            int cursorColumn);

}  // namespace z
