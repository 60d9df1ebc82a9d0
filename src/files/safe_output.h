#pragma once
// The one way a whole output file is put in place. The bytes are written beside the name and
// renamed over it only when complete, so that a failure (a full disk, a removed folder)
// leaves the old file exactly as it was and no partial file behind; a device, a FIFO or a
// folder under the name is refused and never touched. Where an option allows it, the name
// "-" streams the bytes to the standard output instead.
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

#include "files/file_system.h"

namespace z::files {

inline constexpr std::string_view kStandardOutputName = "-";

bool namesStandardOutput(const std::filesystem::path& target);

// Empty on success. "-" is an ordinary file name here.
std::error_code writeFileSafely(const std::filesystem::path& target,
                                std::span<const std::uint8_t> bytes,
                                FileSystem& fileSystem = hostFileSystem());
std::error_code writeFileSafely(const std::filesystem::path& target, std::string_view text,
                                FileSystem& fileSystem = hostFileSystem());

// As writeFileSafely, but the bytes get the name only while no file has it: file_exists
// when one does, which is then left as it is.
std::error_code writeNewFileSafely(const std::filesystem::path& target,
                                   std::span<const std::uint8_t> bytes,
                                   FileSystem& fileSystem = hostFileSystem());

// As writeFileSafely, except that "-" streams the bytes to standardOutput.
std::error_code writeOutput(const std::filesystem::path& target,
                            std::span<const std::uint8_t> bytes, std::ostream& standardOutput,
                            FileSystem& fileSystem = hostFileSystem());
std::error_code writeOutput(const std::filesystem::path& target, std::string_view text,
                            std::ostream& standardOutput,
                            FileSystem& fileSystem = hostFileSystem());

// "cannot write NAME: REASON", for the user.
std::string writeFailure(const std::filesystem::path& target, std::error_code error);

}  // namespace z::files
