#pragma once
// One number of the run's state, as the parameter file, the tailor screens and value entry
// reach it, and the one conversion from a number read or typed to the value it stores.
#include <optional>
#include <variant>

#include "display/numeric.h"

namespace z {

using FieldRef = std::variant<i16*, float*>;
using FieldValue = std::variant<i16, float>;

// Integers take the number rounded half away from zero, reals take it as it is. Empty when
// the rounded number lies outside -32768..32767: the caller raises overflow and stores nothing.
std::optional<FieldValue> valueFor(FieldRef field, float number);
// value: what valueFor gave for this field.
void store(FieldRef field, FieldValue value);

}  // namespace z
