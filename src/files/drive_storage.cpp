/*
 * Maps a drive number and file name to a path below the root folder and opens that file for
 * reading or for replacement. Both open calls first go through pathOrRaise, so a refused name
 * never reaches the file system. A failure at any step raises one error at the caller's location
 * and yields null, which callers must test for.
 */
#include "files/drive_storage.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>

#include "model/parameter_set.h"

namespace z::files {
namespace {

// Letters, digits and points only, and not starting with a point: such a name can never
// climb out of the drive's folder or name a hidden file.
bool isPlainFileName(const std::string& name) {
  const auto plain = [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.';
  };
  // The empty test comes first because front() needs a character and all_of accepts an empty
  // range.
  return !name.empty() && name.front() != '.' && std::all_of(name.begin(), name.end(), plain);
}

}  // namespace

std::optional<std::filesystem::path> drivePath(const std::filesystem::path& driveRoot,
                                               const DriveFileName& name) {
  if (name.drive < 0 || name.drive >= kUsableDrives || !isPlainFileName(name.fileName)) {
    return std::nullopt;
  }
  // The range test above keeps this index within 0..24.
  const char letter = kDriveLetters[name.drive];
  return driveRoot / std::string(1, letter) / name.fileName;
}

DriveStorage::DriveStorage(FileSystem& fileSystem, std::filesystem::path driveRoot,
                           ErrorSink& errors, SavedFiles* savedThisRun)
    : fileSystem_(fileSystem),
      driveRoot_(std::move(driveRoot)),
      errors_(errors),
      savedThisRun_(savedThisRun) {}

std::unique_ptr<InputFile> DriveStorage::openForReading(const DriveFileName& name, i16 location) {
  const auto path = pathOrRaise(name, location);
  if (!path) return nullptr;
  std::error_code error;
  auto file = fileSystem_.openForReading(*path, error);
  if (!file) fail(error, FileAccess::Reading, location);
  return file;
}

std::unique_ptr<OutputFile> DriveStorage::createReplacing(const DriveFileName& name,
                                                          FileAccess access, i16 location) {
  const auto path = pathOrRaise(name, location);
  if (!path) return nullptr;
  if (std::error_code error = makeFolders(path->parent_path())) {
    fail(error, access, location);
    return nullptr;
  }
  std::error_code error;
  auto file = fileSystem_.createReplacing(*path, error);
  if (!file) {
    fail(error, access, location);
    return nullptr;
  }
  // Set before the caller can commit, since commit decides on the backup; the host's file keeps a
  // pointer to the set, which must outlive it.
  if (savedThisRun_) file->keepPreviousAsBackup(*savedThisRun_);
  return file;
}

std::error_code DriveStorage::makeFolders(const std::filesystem::path& folder) {
  std::error_code error = fileSystem_.makeFolder(folder);
  // The drive root too may be missing on a first save (a data folder never used before):
  // the missing folders above are made first, and only those.
  const std::filesystem::path above = folder.parent_path();
  // With /data missing, /data/A fails, /data is made, then /data/A is tried again. The tests on
  // the parent end the recursion at the top of the path.
  if (error == std::errc::no_such_file_or_directory && !above.empty() && above != folder) {
    if (std::error_code aboveError = makeFolders(above)) return aboveError;
    error = fileSystem_.makeFolder(folder);
  }
  return error;
}

void DriveStorage::fail(std::error_code error, FileAccess access, i16 location) {
  errors_.raise(fileErrorCode(error, access), location);
}

std::optional<std::filesystem::path> DriveStorage::pathOrRaise(const DriveFileName& name,
                                                               i16 location) {
  auto path = drivePath(driveRoot_, name);
  // An empty path does not tell which test failed, so the drive is looked at again: 25 gives
  // kBadFileNumber, while -1 or a malformed name gives kBadFileName.
  if (!path) errors_.raise(name.drive >= kUsableDrives ? kBadFileNumber : kBadFileName, location);
  return path;
}

}  // namespace z::files
