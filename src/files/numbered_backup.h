#pragma once
// Numbered backups: the file a save replaces, when this run did not write it, is kept beside
// it as NAME.~1~, NAME.~2~ ..., never overwriting an earlier backup.
#include <filesystem>
#include <system_error>

namespace z::files {

// Keeps the plain file at path under a new name beside it, path.~N~ with N one above the
// highest number there, and leaves the file itself in place. `kept` names the backup; it
// stays empty when there is no file to keep.
std::error_code keepNumberedBackup(const std::filesystem::path& path, std::filesystem::path& kept);

}  // namespace z::files
