#pragma once
// Branch selectors (dot type, laterality) accept -1..254; anything else is an illegal
// function call, after which the selection falls through to its default row.
#include "display/numeric.h"

namespace z {

constexpr bool isLegalSelector(i16 value) { return value >= -1 && value <= 254; }

}  // namespace z
