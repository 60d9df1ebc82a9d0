/*
 * Passes the bytes of each step to the output file and counts them, so that the close can work out
 * the tail from the total length. The code of the first failed write is kept, and from then on it
 * blocks both further writing and the commit.
 */
#include "files/record_writer.h"

#include "files/record_format.h"

namespace z::files {

RecordWriter::RecordWriter(DriveStorage& storage, FileAccess access)
    : storage_(storage), access_(access) {}

void RecordWriter::open(const DriveFileName& name, i16 location) {
  file_ = storage_.createReplacing(name, access_, location);
}

void RecordWriter::write(std::string_view text, i16 location) {
  if (!file_) {
    storage_.errors().raise(kBadFileNumber, location);
    return;
  }
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  writeBytes({bytes, text.size()}, location);
}

void RecordWriter::close(i16 location) {
  if (!file_) return;
  const std::vector<std::uint8_t> tail = fileTail(written_);
  if (writeBytes(tail, location)) {
    if (std::error_code error = file_->commit()) storage_.fail(error, access_, location);
  }
  // Reached after a failure too: the file is then released without having been committed, and a
  // later write raises the bad file number error.
  file_.reset();
}

bool RecordWriter::writeBytes(std::span<const std::uint8_t> bytes, i16 location) {
  if (failedWith_ != 0) {
    storage_.errors().raise(failedWith_, location);
    return false;
  }
  if (std::error_code error = file_->write(bytes)) {
    failedWith_ = fileErrorCode(error, access_);
    storage_.errors().raise(failedWith_, location);
    return false;
  }
  written_ += bytes.size();
  return true;
}

}  // namespace z::files
