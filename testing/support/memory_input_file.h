#pragma once
// A file to read held in memory, handed out in small pieces so that readers meet buffer
// boundaries; it can fail at a chosen read.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "files/file_system.h"

namespace z::test {

class MemoryInputFile final : public files::InputFile {
 public:
  explicit MemoryInputFile(std::vector<std::uint8_t> bytes, std::size_t pieceSize = 7)
      : bytes_(std::move(bytes)), pieceSize_(pieceSize) {}
  explicit MemoryInputFile(const std::string& text, std::size_t pieceSize = 7)
      : MemoryInputFile(std::vector<std::uint8_t>(text.begin(), text.end()), pieceSize) {}

  // The read with this number (1 = first) fails with `error`.
  void failAtRead(int readNumber, std::error_code error) {
    failingRead_ = readNumber;
    failure_ = error;
  }

  std::size_t read(std::span<std::uint8_t> buffer, std::error_code& error) override {
    if (++reads_ == failingRead_) {
      error = failure_;
      return 0;
    }
    const std::size_t n = std::min({buffer.size(), pieceSize_, bytes_.size() - position_});
    if (n > 0) std::memcpy(buffer.data(), bytes_.data() + position_, n);
    position_ += n;
    return n;
  }

  std::size_t position() const { return position_; }

 private:
  std::vector<std::uint8_t> bytes_;
  std::size_t pieceSize_;
  std::size_t position_ = 0;
  int reads_ = 0;
  int failingRead_ = 0;
  std::error_code failure_;
};

}  // namespace z::test
