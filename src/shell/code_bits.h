#pragma once
// The bit stream of a pattern code and its text form: numbers packed by size, a 16-bit check,
// and the 64 characters that are safe in a URL and a file name.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace z {

class BitWriter {
 public:
  void bits(std::uint64_t value, int count);  // the low `count` bits, highest first
  // Exp-Golomb of order k: small numbers short, any 32-bit number possible.
  void unsignedNumber(std::uint32_t value, int k);
  void signedNumber(std::int32_t value, int k);  // zigzag, then unsignedNumber
  // The bits so far, padded with zeros to whole bytes.
  std::vector<std::uint8_t> bytes() const;

 private:
  std::vector<bool> bits_;
};

// Reads what BitWriter wrote; a read past the end gives nothing, and so does a number whose
// length prefix runs longer than any number written.
class BitReader {
 public:
  explicit BitReader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
  std::optional<std::uint64_t> bits(int count);
  std::optional<std::uint32_t> unsignedNumber(int k);
  std::optional<std::int32_t> signedNumber(int k);
  // Whether only the zero padding of the last byte is left.
  bool atEnd() const;

 private:
  const std::vector<std::uint8_t>& bytes_;
  std::size_t position_ = 0;  // in bits
};

// CRC-16/CCITT: every burst of up to 16 wrong bits is seen, so every mistyped character and
// every swap of two neighbours is.
std::uint16_t crc16(const std::vector<std::uint8_t>& bytes);

std::string toUrlSafeBase64(const std::vector<std::uint8_t>& bytes);
// Nothing when a character is outside the alphabet or the length cannot be a whole byte count.
std::optional<std::vector<std::uint8_t>> fromUrlSafeBase64(std::string_view text);

}  // namespace z
