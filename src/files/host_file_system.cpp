// The drive storage on the host: POSIX files. A file being written goes to a fresh
// temporary file in the same folder and is renamed over the target only when complete,
// so a save that fails part-way never leaves a truncated file or destroys the old one.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "files/file_system.h"
#include "files/numbered_backup.h"

namespace z::files {
namespace {

std::error_code lastError() { return {errno, std::generic_category()}; }

FileIdentity identityOf(const struct stat& info) {
  return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
          static_cast<std::int64_t>(info.st_mtim.tv_sec),
          static_cast<std::int64_t>(info.st_mtim.tv_nsec)};
}

// Owns one open descriptor.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes now and reports what the close said (a delayed write error shows up here).
  std::error_code close() {
    const int fd = std::exchange(fd_, -1);
    return ::close(fd) == 0 ? std::error_code{} : lastError();
  }

 private:
  int fd_;
};

class HostInputFile final : public InputFile {
 public:
  explicit HostInputFile(int fd) : fd_(fd) {}
  std::optional<std::uintmax_t> size() const override { return size_; }
  void setSize(std::uintmax_t size) { size_ = size; }
  std::size_t read(std::span<std::uint8_t> buffer, std::error_code& error) override {
    for (;;) {
      const ssize_t n = ::read(fd_.get(), buffer.data(), buffer.size());
      if (n >= 0) return static_cast<std::size_t>(n);
      if (errno != EINTR) {
        error = lastError();
        return 0;
      }
    }
  }

 private:
  Descriptor fd_;
  std::optional<std::uintmax_t> size_;
};

class HostOutputFile final : public OutputFile {
 public:
  HostOutputFile(int fd, std::filesystem::path temporary, std::filesystem::path target)
      : fd_(fd), temporary_(std::move(temporary)), target_(std::move(target)) {}
  HostOutputFile(const HostOutputFile&) = delete;
  HostOutputFile& operator=(const HostOutputFile&) = delete;
  ~HostOutputFile() override {
    if (!committed_) ::unlink(temporary_.c_str());
  }

  std::error_code write(std::span<const std::uint8_t> bytes) override {
    while (!bytes.empty()) {
      const ssize_t n = ::write(fd_.get(), bytes.data(), bytes.size());
      if (n < 0) {
        if (errno == EINTR) continue;
        return lastError();
      }
      bytes = bytes.subspan(static_cast<std::size_t>(n));
    }
    return {};
  }

  void keepPreviousAsBackup(SavedFiles& own) override { own_ = &own; }

  std::error_code commit() override {
    if (std::error_code flushed = flushAndClose()) return flushed;
    std::filesystem::path backup;
    std::optional<FileIdentity> previous;
    if (own_) {
      // The file under the name as it is now: another run may have saved over this one's.
      struct stat info {};
      if (::stat(target_.c_str(), &info) == 0) previous = identityOf(info);
      if (previous && !own_->contains(*previous)) {
        if (std::error_code error = keepNumberedBackup(target_, backup)) return error;
      }
    }
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
      const std::error_code error = lastError();
      // The old file is still in place: its backup would only be a second copy.
      if (!backup.empty()) ::unlink(backup.c_str());
      return error;
    }
    committed_ = true;
    if (own_) {
      if (previous) own_->erase(*previous);
      own_->insert(written_);
    }
    return {};
  }

  std::error_code commitAsNew(const std::filesystem::path& name) override {
    // Closed by an earlier try under a name that was taken.
    if (fd_.get() >= 0) {
      if (std::error_code flushed = flushAndClose()) return flushed;
    }
    // A second name for the finished file, which the system refuses when the name is taken;
    // then the temporary goes, with the destructor.
    if (::link(temporary_.c_str(), name.c_str()) != 0) return lastError();
    ::unlink(temporary_.c_str());
    committed_ = true;
    return {};
  }

 private:
  // Flushed before the file gets its name, so that a crash cannot put an empty file there.
  std::error_code flushAndClose() {
    if (::fsync(fd_.get()) != 0) return lastError();
    struct stat info {};
    if (::fstat(fd_.get(), &info) != 0) return lastError();
    written_ = identityOf(info);
    return fd_.close();
  }

  Descriptor fd_;
  std::filesystem::path temporary_;
  std::filesystem::path target_;
  SavedFiles* own_ = nullptr;
  FileIdentity written_;
  bool committed_ = false;
};

// Tries a few names beside the target until one can be created exclusively; names left by
// an earlier, interrupted run are skipped.
int createTemporaryBeside(const std::filesystem::path& target, std::filesystem::path& temporary) {
  constexpr int kAttempts = 100;
  const std::string stem = "." + target.filename().string() + "." + std::to_string(::getpid());
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    temporary = target.parent_path() / (stem + "." + std::to_string(attempt) + ".tmp");
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// The process that a temporary's name (".NAME.PID.N.tmp", as createTemporaryBeside makes
// them) says was writing it; empty for any other name.
std::optional<pid_t> writerOfTemporary(std::string_view name) {
  constexpr std::string_view kEnd = ".tmp";
  if (!name.starts_with('.') || !name.ends_with(kEnd)) return std::nullopt;
  name.remove_suffix(kEnd.size());
  const auto number = [&name]() -> std::optional<long> {
    const std::size_t point = name.rfind('.');
    if (point == std::string_view::npos || point + 1 == name.size()) return std::nullopt;
    long value = 0;
    const char* end = name.data() + name.size();
    const auto [rest, status] = std::from_chars(name.data() + point + 1, end, value);
    if (status != std::errc{} || rest != end) return std::nullopt;
    name = name.substr(0, point);
    return value;
  };
  if (!number()) return std::nullopt;  // the attempt
  const std::optional<long> pid = number();
  if (!pid || *pid <= 0 || name.size() < 2) return std::nullopt;
  return static_cast<pid_t>(*pid);
}

// Removes the temporaries in `folder` whose writer has gone without finishing them (killed,
// or the machine stopped); those of running processes, this one's included, stay.
void removeStaleTemporaries(const std::filesystem::path& folder) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::optional<pid_t> writer = writerOfTemporary(entry.path().filename().native());
    if (!writer || ::kill(*writer, 0) == 0 || errno != ESRCH) continue;
    if (entry.is_regular_file(error) && !entry.is_symlink(error)) ::unlink(entry.path().c_str());
  }
}

class HostFileSystem final : public FileSystem {
 public:
  std::unique_ptr<InputFile> openForReading(const std::filesystem::path& path,
                                            std::error_code& error) override {
    // Non-blocking, so that a pipe planted under the name cannot stall the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
      error = lastError();
      return nullptr;
    }
    auto file = std::make_unique<HostInputFile>(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
      error = lastError();
      return nullptr;
    }
    if (!S_ISREG(info.st_mode)) {
      // A folder or a device has no end the reader could rely on.
      error = S_ISDIR(info.st_mode) ? std::make_error_code(std::errc::is_a_directory)
                                    : notAPlainFileError();
      return nullptr;
    }
    file->setSize(static_cast<std::uintmax_t>(info.st_size));
    return file;
  }

  std::error_code makeFolder(const std::filesystem::path& folder) override {
    if (::mkdir(folder.c_str(), 0755) == 0 || errno == EEXIST) return {};
    return lastError();
  }

  std::unique_ptr<OutputFile> createReplacing(const std::filesystem::path& path,
                                              std::error_code& error) override {
    std::filesystem::path target = path;
    std::optional<mode_t> keptMode;
    if (error = plainFileTarget(target, keptMode); error) return nullptr;
    removeStaleTemporaries(target.parent_path());
    std::filesystem::path temporary;
    const int fd = createTemporaryBeside(target, temporary);
    if (fd < 0) {
      error = lastError();
      return nullptr;
    }
    auto file = std::make_unique<HostOutputFile>(fd, std::move(temporary), target);
    // A replaced file keeps its permissions; a new one gets the usual ones under the umask.
    if (keptMode && ::fchmod(fd, *keptMode) != 0) {
      error = lastError();
      return nullptr;
    }
    return file;
  }

 private:
  // Checks what the name holds now: nothing, or a plain file (whose permissions are kept).
  // Through a symbolic link the file it leads to is the one replaced, so the link stays.
  static std::error_code plainFileTarget(std::filesystem::path& target,
                                         std::optional<mode_t>& keptMode) {
    struct stat info {};
    if (::lstat(target.c_str(), &info) != 0) {
      return errno == ENOENT ? std::error_code{} : lastError();
    }
    if (S_ISLNK(info.st_mode)) {
      std::error_code resolved;
      target = std::filesystem::canonical(target, resolved);
      if (resolved || ::stat(target.c_str(), &info) != 0) return notAPlainFileError();
    }
    // A folder keeps its own error, as the saves always reported it.
    if (S_ISDIR(info.st_mode)) return std::make_error_code(std::errc::is_a_directory);
    if (!S_ISREG(info.st_mode)) return notAPlainFileError();
    keptMode = info.st_mode & 07777;
    return {};
  }
};

}  // namespace

FileSystem& hostFileSystem() {
  static HostFileSystem fileSystem;
  return fileSystem;
}

}  // namespace z::files
