#pragma once
// Reading a whole input file that the user names (a key script, a picture to convert) without
// trusting it: only a plain file is opened (a FIFO or a device could block or never end), its
// size is checked before it is read, and no more than the limit is ever held.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_system.h"

namespace z::files {

struct BoundedRead {
  std::vector<std::uint8_t> bytes;
  std::string error;  // for the user, naming the file; empty when bytes hold the whole file
};

// `what` names the kind of file in messages ("the key file").
BoundedRead readBoundedFile(const std::filesystem::path& path, std::size_t maxBytes,
                            std::string_view what, FileSystem& fileSystem = hostFileSystem());

}  // namespace z::files
