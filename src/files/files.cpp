/*
 * Binds the save and restore commands to the host's file system, and lets a restore run on bytes
 * already in memory by presenting them as an input file.
 */
#include "files/files.h"

#include <algorithm>

#include "files/file_commands.h"

namespace z {
namespace {

// The bytes of a file already read whole.
class BytesInputFile final : public files::InputFile {
 public:
  explicit BytesInputFile(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::size_t read(std::span<std::uint8_t> buffer, std::error_code&) override {
    const std::size_t n = std::min(buffer.size(), bytes_.size());
    std::copy_n(bytes_.begin(), n, buffer.begin());
    // Drops what was handed out, so bytes_ is the unread rest; once it is empty, read returns 0,
    // as a host file does at its end.
    bytes_ = bytes_.subspan(n);
    return n;
  }

 private:
  std::span<const std::uint8_t> bytes_;
};

}  // namespace

void saveParameters(Program& program) { files::saveParameters(program, files::hostFileSystem()); }

void restoreParameters(Program& program) {
  files::restoreParameters(program, files::hostFileSystem());
}

void savePicture(Program& program) { files::savePicture(program, files::hostFileSystem()); }

void restoreParametersFrom(Program& program, std::span<const std::uint8_t> file) {
  BytesInputFile input(file);
  files::restoreParametersFrom(program, &input);
}

}  // namespace z
