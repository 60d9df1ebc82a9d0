/*
 * Turns the text values of one line into typed field values in two passes. The first reads, parses
 * and converts a value for each field of the line; a failure there raises one error at the line's
 * location and returns. The second pass stores, and it starts only when the first has succeeded,
 * so a line never ends up half old and half new.
 */
#include "files/parameter_reader.h"

#include <optional>

#include "display/parse_number.h"
#include "files/error_locations.h"
#include "files/file_error_codes.h"

namespace z::files {
namespace {

// The value for the next field; empty, with the error that fails the step, when there is
// none.
std::optional<FieldValue> readValue(ValueReader& reader, const FieldRef& field, i16& error) {
  const ValueRead read = reader.next();
  if (read.status != ValueRead::Status::Value) {
    error = read.status == ValueRead::Status::PastEnd
                ? i16{kInputPastEnd}
                : fileErrorCode(read.error, FileAccess::Reading);
    return std::nullopt;
  }
  const std::optional<float> number = parseNumber(read.text);
  // Text that does not parse and a number the field cannot take are both reported as an overflow.
  if (!number) {
    error = kOverflow;
    return std::nullopt;
  }
  const std::optional<FieldValue> converted = valueFor(field, *number);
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
  const std::vector<FieldRef> fields = lineFields(params, header, line);
  std::vector<FieldValue> values;
  for (const FieldRef& field : fields) {
    i16 error = 0;
    const std::optional<FieldValue> value = readValue(*reader, field, error);
    if (!value) {
      errors.raise(error, location);
      return;
    }
    values.push_back(*value);
  }
  // The loop above pushed one value per field or returned, so both lists have the same length and
  // order.
  for (std::size_t i = 0; i < fields.size(); ++i) store(fields[i], values[i]);
}

}  // namespace z::files
