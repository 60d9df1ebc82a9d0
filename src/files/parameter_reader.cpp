#include "files/parameter_reader.h"

#include <optional>
#include <type_traits>
#include <variant>

#include "display/parse_number.h"
#include "files/file_error_codes.h"
#include "files/file_error_locations.h"

namespace z::files {
namespace {

using FieldValue = std::variant<i16, float>;

// An integer field takes the value rounded half away from zero; empty outside 16 bits.
std::optional<i16> convertFor(const i16*, float value) {
  return roundToInt16(static_cast<double>(value));
}
std::optional<float> convertFor(const float*, float value) { return value; }

// The value for the next field; empty, with the error that fails the step, when there is
// none.
std::optional<FieldValue> readValue(ValueReader& reader, const FieldSlot& field, i16& error) {
  const ValueRead read = reader.next();
  if (read.status != ValueRead::Status::Value) {
    error = read.status == ValueRead::Status::PastEnd
                ? i16{kInputPastEnd}
                : fileErrorCode(read.error, FileAccess::Reading);
    return std::nullopt;
  }
  const std::optional<float> number = parseNumber(read.text);
  if (!number) {
    error = kOverflow;
    return std::nullopt;
  }
  const std::optional<FieldValue> converted = std::visit(
      [&](const auto* target) -> std::optional<FieldValue> {
        if (const auto value = convertFor(target, *number)) return *value;
        return std::nullopt;
      },
      field);
  if (!converted) error = kOverflow;
  return converted;
}

}  // namespace

void readParameterLine(ParameterSet& params, FileHeader& header, ValueReader* reader, int line,
                       ErrorSink& errors) {
  const i16 location = restoreParametersLine(line);
  if (reader == nullptr) {
    errors.raise(kBadFileNumber, location);
    return;
  }
  const std::vector<FieldSlot> fields = lineFields(params, header, line);
  std::vector<FieldValue> values;
  for (const FieldSlot& field : fields) {
    i16 error = 0;
    const std::optional<FieldValue> value = readValue(*reader, field, error);
    if (!value) {
      errors.raise(error, location);
      return;
    }
    values.push_back(*value);
  }
  for (std::size_t i = 0; i < fields.size(); ++i) {
    std::visit(
        [&](auto* target) {
          *target = std::get<std::remove_pointer_t<decltype(target)>>(values[i]);
        },
        fields[i]);
  }
}

}  // namespace z::files
