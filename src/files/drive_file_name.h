#pragma once
// The name of a numbered file: drive letter, ":Z", the digits of the file number, extension
// (A:Z0.PRM, B:Z12.PIC).
#include <optional>
#include <string>
#include <string_view>

#include "display/error_sink.h"
#include "display/numeric.h"

namespace z::files {

struct DriveFileName {
  i16 drive = 0;         // 0 is drive A (the letter at position drive + 1 of kDriveLetters)
  std::string fileName;  // the part behind the colon, e.g. Z12.PRM
};

// Empty, with error 5 raised at `location`, when the drive number is negative.
std::optional<DriveFileName> buildDriveFileName(ErrorSink& errors, i16 drive, i16 number,
                                                std::string_view extension, i16 location);

// The name for the file number in `number`, which then advances (16-bit wrap) whether or not
// a name could be built: the next save or restore always tries the next number.
std::optional<DriveFileName> takeNumberedFileName(ErrorSink& errors, i16 drive, i16& number,
                                                  std::string_view extension, i16 location);

}  // namespace z::files
