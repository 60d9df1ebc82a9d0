/*
 * Sends each requested output to its file or stream and remembers whether one of them failed. The
 * overloads end in the byte version of write, and errors pass through report, which prints a
 * message and sets the flag that failed() returns; nothing clears it.
 */
#include "z-render/output_writer.h"

#include "files/safe_output.h"
#include "platform/pictures/png_file.h"

namespace z::headless {

void OutputWriter::write(const std::optional<std::filesystem::path>& file,
                         std::span<const std::uint8_t> bytes) {
  if (!file) return;
  if (const std::error_code error = files::writeOutput(*file, bytes, out_)) report(*file, error);
}

void OutputWriter::write(const std::optional<std::filesystem::path>& file, std::string_view text) {
  write(file, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

void OutputWriter::writePng(const std::optional<std::filesystem::path>& file,
                            const pictures::ColorPicture& picture, std::string_view patternCode) {
  // Returning before the encoding saves that work when no PNG was asked for.
  if (!file) return;
  const std::vector<std::uint8_t> png =
      pictures::encodePng(pictures::rgbPixels(picture), picture.width, picture.height, patternCode);
  // An empty result is taken as a failed encoding and reported as lack of memory; without this
  // check an empty file would be written.
  if (png.empty()) {
    report(*file, std::make_error_code(std::errc::not_enough_memory));
    return;
  }
  write(file, png);
}

void OutputWriter::check(const std::filesystem::path& file, std::error_code error) {
  if (error) report(file, error);
}

void OutputWriter::report(const std::filesystem::path& file, std::error_code error) {
  err_ << "z-render: " << files::writeFailure(file, error) << "\n";
  failed_ = true;
}

}  // namespace z::headless
