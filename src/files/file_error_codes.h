#pragma once
// Which of the program's error codes a failure of the drive storage raises.
#include <system_error>

#include "display/numeric.h"

namespace z::files {

enum class FileAccess {
  Reading,           // opening or reading a parameter file
  ParameterWriting,  // creating, writing or closing a parameter file
  PictureWriting,    // creating, writing or closing a picture file
};

i16 fileErrorCode(std::error_code error, FileAccess access);

}  // namespace z::files
