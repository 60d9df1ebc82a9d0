#pragma once
// The outputs of one z-render command, each put in place through the safe writer: a failure
// is reported on the error stream and the other outputs are still written; "-" streams to
// the standard output.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <span>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/pictures/color_picture.h"

namespace z::headless {

class OutputWriter {
 public:
  OutputWriter(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}

  // Nothing happens when no file was asked for.
  void write(const std::optional<std::filesystem::path>& file, std::span<const std::uint8_t> bytes);
  void write(const std::optional<std::filesystem::path>& file, std::string_view text);
  // A pattern code that is not empty is named in the PNG's text chunk.
  void writePng(const std::optional<std::filesystem::path>& file,
                const pictures::ColorPicture& picture, std::string_view patternCode = {});
  // Reports a failure of an output written by other means (empty: none).
  void check(const std::filesystem::path& file, std::error_code error);

  bool failed() const { return failed_; }

 private:
  void report(const std::filesystem::path& file, std::error_code error);

  std::ostream& out_;
  std::ostream& err_;
  bool failed_ = false;
};

}  // namespace z::headless
