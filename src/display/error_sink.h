#pragma once
// Where every run-time error goes. Operations never return status: they report a numbered
// error with the location of the failed operation and leave their target unchanged.
#include <cstdint>

namespace z {

enum ErrorCode : std::int16_t {
  kIllegalFunctionCall = 5,
  kOverflow = 6,
  kDivisionByZero = 11,
  kBadFileNumber = 52,
  kFileNotFound = 53,
  kBadFileMode = 54,
  kDeviceIoError = 57,
  kDiskFull = 61,
  kInputPastEnd = 62,
  kBadFileName = 64,
  kTooManyFiles = 67,
  kDiskWriteProtect = 70,
  kDiskNotReady = 71,
  kDiskMediaError = 72,
};

// Error locations identify the failed operation. Each subsystem numbers its own operations
// within its own hundred, so the numbers stay unique without a central list:
//   100..199 display services, 200..299 program shell, 300..399 pattern engine,
//   400..499 parameter screens, 500..599 files.
class ErrorSink {
 public:
  virtual ~ErrorSink() = default;
  virtual void raise(std::int16_t code, std::int16_t location) = 0;
};

}  // namespace z
