/*
 * Turns a number into the type a field holds and stores it there, as two steps so that an overflow
 * can be refused first.
 */
#include "model/field_ref.h"

namespace z {

std::optional<FieldValue> valueFor(FieldRef field, float number) {
  if (std::holds_alternative<float*>(field)) return number;
  if (const std::optional<i16> rounded = roundToInt16(static_cast<double>(number))) {
    return *rounded;
  }
  return std::nullopt;
}

void store(FieldRef field, FieldValue value) {
  std::visit(
      [&](auto* target) { *target = std::get<std::remove_pointer_t<decltype(target)>>(value); },
      field);
}

}  // namespace z
