#pragma once
// Where the drives live: drive A..Y is the folder <driveRoot>/A .. <driveRoot>/Y, created
// (with the root itself when missing) on the first save to it, and a file is its name part inside
// that folder (A:Z0.PRM is <driveRoot>/A/Z0.PRM). Failures are raised as the program's errors.
#include <filesystem>
#include <memory>
#include <optional>

#include "display/error_sink.h"
#include "files/drive_file_name.h"
#include "files/file_error_codes.h"
#include "files/file_system.h"
#include "model/saved_files.h"

namespace z::files {

// Drive numbers 0..24 name usable drives; the last letter and beyond are refused.
inline constexpr i16 kUsableDrives = 25;

// Empty when the name does not lead to a file inside the drive's folder (no usable drive,
// or a name part that is not a plain file name).
std::optional<std::filesystem::path> drivePath(const std::filesystem::path& driveRoot,
                                               const DriveFileName& name);

class DriveStorage {
 public:
  // With savedThisRun, a save that replaces a file this run did not save itself first keeps
  // that file as a numbered backup beside it (Z0.PRM.~1~), so that no run destroys another
  // run's work; every file saved is added to savedThisRun.
  DriveStorage(FileSystem& fileSystem, std::filesystem::path driveRoot, ErrorSink& errors,
               SavedFiles* savedThisRun = nullptr);

  // Each returns null after raising the error at `location`.
  std::unique_ptr<InputFile> openForReading(const DriveFileName& name, i16 location);
  std::unique_ptr<OutputFile> createReplacing(const DriveFileName& name, FileAccess access,
                                              i16 location);

  // Raises the program's error for a storage failure.
  void fail(std::error_code error, FileAccess access, i16 location);
  ErrorSink& errors() { return errors_; }

 private:
  // Creates the folder and any missing folders above it.
  std::error_code makeFolders(const std::filesystem::path& folder);
  std::optional<std::filesystem::path> pathOrRaise(const DriveFileName& name, i16 location);

  FileSystem& fileSystem_;
  std::filesystem::path driveRoot_;
  ErrorSink& errors_;
  SavedFiles* savedThisRun_;
};

}  // namespace z::files
