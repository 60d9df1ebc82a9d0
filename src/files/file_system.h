#pragma once
// The file operations the parameter and picture files need, behind one interface, so that
// the drive storage can be the host's file system or a stand-in (a full disk, a file held
// in memory). Failures are reported as the system's error codes (errno values).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <system_error>

#include "model/saved_files.h"

namespace z::files {

class InputFile {
 public:
  virtual ~InputFile() = default;
  // Reads up to buffer.size() bytes into buffer; returns how many, 0 at the end of the file.
  virtual std::size_t read(std::span<std::uint8_t> buffer, std::error_code& error) = 0;
  // The file's size when it was opened, where the storage knows it.
  virtual std::optional<std::uintmax_t> size() const { return std::nullopt; }
};

// A file being written. Its bytes take the place of any file of the same name only when
// commit succeeds; an output destroyed without a successful commit leaves nothing behind
// and the previous file untouched.
class OutputFile {
 public:
  virtual ~OutputFile() = default;
  virtual std::error_code write(std::span<const std::uint8_t> bytes) = 0;
  virtual std::error_code commit() = 0;
  // As commit, but under `name` (in the folder of the name the output was made for, most
  // often that name itself) and only while no file has it: file_exists otherwise, and the
  // output may then be committed under another name. For outputs that must never replace
  // anything (screenshots, recordings).
  virtual std::error_code commitAsNew(const std::filesystem::path& name) {
    static_cast<void>(name);
    return std::make_error_code(std::errc::operation_not_supported);
  }
  // Asks commit to keep the file it replaces (if any) as a numbered backup beside it,
  // NAME.~N~, unless that file is one of `own`, and to add the file it puts in place to
  // `own`. A storage without backups (a stand-in held in memory) ignores it.
  virtual void keepPreviousAsBackup(SavedFiles& own) { static_cast<void>(own); }
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // Opens an existing regular file; anything else (a folder, a device, a FIFO) is refused
  // without waiting on it.
  virtual std::unique_ptr<InputFile> openForReading(const std::filesystem::path& path,
                                                    std::error_code& error) = 0;
  // Creates the folder when it is missing; its parent must exist.
  virtual std::error_code makeFolder(const std::filesystem::path& folder) = 0;
  // Starts a file that will replace the one at path (if any) on commit. Only a plain file
  // is ever replaced (through a symbolic link, the file it leads to); a folder, a device or
  // a FIFO under the name is refused and stays as it is.
  virtual std::unique_ptr<OutputFile> createReplacing(const std::filesystem::path& path,
                                                      std::error_code& error) = 0;
};

// The host's own file system.
FileSystem& hostFileSystem();

// The refusal of a name that holds something other than a plain file (a device, a FIFO, a
// link leading nowhere), which a replacement would destroy.
std::error_code notAPlainFileError();
bool isNotAPlainFileError(std::error_code error);

}  // namespace z::files
