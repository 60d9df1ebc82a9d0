/*
 * Builds the name of a numbered file from its parts, refusing a negative drive, and can advance
 * the caller's number afterwards.
 */
#include "files/drive_file_name.h"

#include "display/screen.h"

namespace z::files {
namespace {

// The number's text without its sign character: -5 gives 5.
std::string digitsWithoutSign(i16 number) {
  // The first character is taken to be the sign position, so 5 and -5 give the same file name.
  std::string text = formatNumber(number);
  if (!text.empty()) text.erase(0, 1);
  return text;
}

}  // namespace

std::optional<DriveFileName> buildDriveFileName(ErrorSink& errors, i16 drive, i16 number,
                                                std::string_view extension, i16 location) {
  if (drive < 0) {
    errors.raise(kIllegalFunctionCall, location);
    return std::nullopt;
  }
  return DriveFileName{drive, "Z" + digitsWithoutSign(number) + "." + std::string(extension)};
}

std::optional<DriveFileName> takeNumberedFileName(ErrorSink& errors, i16 drive, i16& number,
                                                  std::string_view extension, i16 location) {
  auto name = buildDriveFileName(errors, drive, number, extension, location);
  // The name is built first, so 7 yields Z7 and leaves 8; 32767 wraps to -32768, which names
  // Z32768.
  number = wrappingAdd(number, 1);
  return name;
}

}  // namespace z::files
