#pragma once
// Reads a parameter file as one stream of values: blanks (space, tab, line feed) before a
// value are skipped; a value runs up to the next comma, blank, CR or the end of the data; a
// comma, or a CR with the LF behind it, that ends a value is consumed. The data ends at the
// end marker or at the end of the file, and nothing behind the end marker is ever read.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <system_error>

#include "files/file_system.h"

namespace z::files {

// The longest value text kept, as long as a typed entry line; the rest of a longer value
// is consumed but not kept.
inline constexpr std::size_t kMaxValueText = 255;

struct ValueRead {
  enum class Status { Value, PastEnd, Failed };
  Status status = Status::Value;
  std::string text;       // the value's text when status is Value
  std::error_code error;  // why reading failed when status is Failed
};

class ValueReader {
 public:
  explicit ValueReader(InputFile& file) : file_(file) {}
  ValueRead next();

 private:
  // The next byte of the data, or -1 at its end (or after a read failure).
  int peek();
  void advance() { ++position_; }

  InputFile& file_;
  std::array<std::uint8_t, 512> buffer_{};
  std::size_t position_ = 0;
  std::size_t filled_ = 0;
  bool ended_ = false;
  std::error_code error_;
};

}  // namespace z::files
