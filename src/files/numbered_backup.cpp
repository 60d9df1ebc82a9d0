/*
 * Keeps the file a save is about to replace by giving it a second, numbered name, so that the
 * later rename over the original leaves the old contents reachable. The folder is scanned for the
 * highest number in use, and the numbers above it are tried in turn until one is free. A hard link
 * is tried first, and a byte copy serves only where linking is refused. Both ways insist on
 * creating the name, so a backup that is already there is not overwritten.
 */
#include "files/numbered_backup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "files/file_system.h"

namespace z::files {
namespace {

std::error_code lastError() { return {errno, std::generic_category()}; }

std::filesystem::path numberedName(const std::filesystem::path& path, int number) {
  return path.string() + ".~" + std::to_string(number) + "~";
}

// The highest N of the backups NAME.~N~ beside path; 0 when there is none.
int highestNumber(const std::filesystem::path& path) {
  const std::string prefix = path.filename().string() + ".~";
  int highest = 0;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(path.parent_path(), error)) {
    const std::string name = entry.path().filename().string();
    // The length test comes first because, for the prefix "a.~", the name "a.~" itself starts and
    // ends as asked, and the digit count below would wrap around from zero.
    if (name.size() <= prefix.size() || !name.starts_with(prefix) || !name.ends_with('~')) {
      continue;
    }
    const std::string_view digits(name.data() + prefix.size(), name.size() - prefix.size() - 1);
    int number = 0;
    const char* end = digits.data() + digits.size();
    const auto [rest, status] = std::from_chars(digits.data(), end, number);
    // The digits must fill the whole gap: "a.~12~" counts as 12, while "a.~~", "a.~2x~" and a
    // number too large for int are ignored.
    if (status == std::errc{} && rest == end && number > highest) highest = number;
  }
  return highest;
}

std::error_code copyBytes(int from, int to) {
  std::array<std::uint8_t, 65536> chunk{};
  for (;;) {
    const ssize_t n = ::read(from, chunk.data(), chunk.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return lastError();
    // End of input: the copy counts as good only once it has been flushed to the disk.
    if (n == 0) return ::fsync(to) == 0 ? std::error_code{} : lastError();
    // A write may take fewer bytes than offered, so the rest of the chunk is offered again.
    for (ssize_t done = 0; done < n;) {
      const ssize_t w = ::write(to, chunk.data() + done, static_cast<std::size_t>(n - done));
      if (w < 0 && errno == EINTR) continue;
      if (w < 0) return lastError();
      done += w;
    }
  }
}

// Where the file system cannot give a file a second name: a complete copy under a new name,
// or nothing.
std::error_code copyToNewName(const std::filesystem::path& from, const std::filesystem::path& to) {
  const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (in < 0) return lastError();
  const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (out < 0) {
    const std::error_code error = lastError();
    ::close(in);
    return error;
  }
  std::error_code error = copyBytes(in, out);
  ::close(in);
  if (::close(out) != 0 && !error) error = lastError();
  // A partial copy must not stay behind under a backup's name.
  if (error) ::unlink(to.c_str());
  return error;
}

}  // namespace

std::error_code keepNumberedBackup(const std::filesystem::path& path, std::filesystem::path& kept) {
  kept.clear();
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return errno == ENOENT ? std::error_code{} : lastError();
  if (!S_ISREG(info.st_mode)) return notAPlainFileError();
  for (int number = highestNumber(path) + 1;; ++number) {
    const std::filesystem::path backup = numberedName(path, number);
    // A second name for the same file: nothing is copied, and a name in use is refused.
    if (::link(path.c_str(), backup.c_str()) == 0) {
      kept = backup;
      return {};
    }
    if (errno == EEXIST) continue;
    // These errors mean that this file cannot get another link here, which a copy can get round;
    // other errors end the attempt.
    if (errno != EPERM && errno != EOPNOTSUPP && errno != EMLINK) return lastError();
    std::error_code error = copyToNewName(path, backup);
    if (error == std::errc::file_exists) continue;
    if (!error) kept = backup;
    return error;
  }
}

}  // namespace z::files
