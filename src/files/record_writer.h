#pragma once
// Writes a file as a sequence of steps, each raising its own error while the next still
// runs: after a failed open every write fails with 52 (bad file number); after a failed
// write the later writes and the close fail with that write's error. The file takes its
// place under its name only when the close has written every byte.
#include <cstddef>
#include <memory>
#include <string_view>

#include "files/drive_storage.h"

namespace z::files {

class RecordWriter {
 public:
  RecordWriter(DriveStorage& storage, FileAccess access);

  void open(const DriveFileName& name, i16 location);
  void write(std::string_view text, i16 location);
  // Writes the end marker and the fill of the last record; nothing happens when the file
  // never opened.
  void close(i16 location);

 private:
  // False after raising the error at `location`.
  bool writeBytes(std::span<const std::uint8_t> bytes, i16 location);

  DriveStorage& storage_;
  FileAccess access_;
  std::unique_ptr<OutputFile> file_;
  std::size_t written_ = 0;
  i16 failedWith_ = 0;  // the error of the first failed write; 0 while all went well
};

}  // namespace z::files
