#include "files/file_error_codes.h"

#include <cerrno>

#include "display/error_sink.h"
#include "files/file_system.h"

namespace z::files {

i16 fileErrorCode(std::error_code error, FileAccess access) {
  const bool reading = access == FileAccess::Reading;
  // A device or a FIFO under the name: a media error, whichever way it is used.
  if (isNotAPlainFileError(error)) return kDiskMediaError;
  switch (error.value()) {
    case ENOENT:
      // Reading: no such file. Writing: the storage of the drive itself is missing.
      return reading ? kFileNotFound : kDiskNotReady;
    case EISDIR:
      return reading ? kFileNotFound : kDiskMediaError;
    case ENOTDIR:
      return kDiskNotReady;
    case ENOSPC:
    case EDQUOT:
      return kDiskFull;
    case EROFS:
      return kDiskWriteProtect;
    case EACCES:
    case EPERM:
      return reading ? kDiskMediaError : kDiskWriteProtect;
    case EMFILE:
    case ENFILE:
      return kTooManyFiles;
    case ENAMETOOLONG:
    case EINVAL:
      return kBadFileName;
    case EIO:
      return access == FileAccess::PictureWriting ? kDeviceIoError : kDiskMediaError;
    default:
      return kDiskMediaError;
  }
}

}  // namespace z::files
