#pragma once
// An error sink that keeps every raised error, for checking codes and locations.
#include <cstdint>
#include <vector>

#include "display/error_sink.h"

namespace z::test {

struct RaisedError {
  std::int16_t code;
  std::int16_t location;
  bool operator==(const RaisedError&) const = default;
};

class RecordingErrorSink : public ErrorSink {
 public:
  std::vector<RaisedError> errors;
  void raise(std::int16_t code, std::int16_t location) override {
    errors.push_back({code, location});
  }
};

}  // namespace z::test
