/*
 * Packs numbers into a stream of bits, reads them back, and turns whole bytes into URL-safe text
 * and back. Written numbers gather in BitWriter, whose bytes() can be checked with crc16 and
 * spelled as text; reading takes the same steps in reverse. The stream carries no widths or kinds,
 * so a reader must ask for the same counts and orders k in the sequence they were written.
 */
#include "shell/code_bits.h"

namespace z {

namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr int kLongestPrefix = 32;  // zeros before the 1 of an exp-Golomb number

// Folds the sign into the lowest bit, so numbers near zero stay small: 0, -1, 1, -2 become 0, 1,
// 2, 3.
constexpr std::uint32_t zigzag(std::int32_t v) {
  return (static_cast<std::uint32_t>(v) << 1) ^ static_cast<std::uint32_t>(v >> 31);
}
constexpr std::int32_t unzigzag(std::uint32_t u) {
  return static_cast<std::int32_t>(u >> 1) ^ -static_cast<std::int32_t>(u & 1u);
}

}  // namespace

void BitWriter::bits(std::uint64_t value, int count) {
  for (int i = count - 1; i >= 0; --i) bits_.push_back(((value >> i) & 1u) != 0);
}

void BitWriter::unsignedNumber(std::uint32_t value, int k) {
  // value + 2^k written as n + 1 significant bits after n zeros, n = its length - k - 1.
  const std::uint64_t shifted = std::uint64_t{value} + (std::uint64_t{1} << k);
  int length = 0;
  while ((shifted >> length) != 0) ++length;
  // With k = 2, value 5 becomes 5 + 4 = 9, binary 1001, so 4 - 2 - 1 = 1 zero goes first: 01001.
  bits(0, length - k - 1);
  bits(shifted, length);
}

void BitWriter::signedNumber(std::int32_t value, int k) { unsignedNumber(zigzag(value), k); }

std::vector<std::uint8_t> BitWriter::bytes() const {
  std::vector<std::uint8_t> out((bits_.size() + 7) / 8, 0);
  for (std::size_t i = 0; i < bits_.size(); ++i) {
    if (bits_[i]) out[i / 8] = static_cast<std::uint8_t>(out[i / 8] | (0x80u >> (i % 8)));
  }
  return out;
}

std::optional<std::uint64_t> BitReader::bits(int count) {
  // Tested before a bit is taken, so a refused read leaves the position where it was.
  if (position_ + static_cast<std::size_t>(count) > bytes_.size() * 8) return std::nullopt;
  std::uint64_t value = 0;
  for (int i = 0; i < count; ++i, ++position_) {
    const unsigned bit = (bytes_[position_ / 8] >> (7 - position_ % 8)) & 1u;
    value = (value << 1) | bit;
  }
  return value;
}

std::optional<std::uint32_t> BitReader::unsignedNumber(int k) {
  int zeros = 0;
  for (;;) {
    const std::optional<std::uint64_t> bit = bits(1);
    if (!bit) return std::nullopt;
    if (*bit == 1) break;
    // Keeps zeros + k at 32 or less, which the largest 32-bit value needs and the 64-bit shifts
    // below can hold.
    if (++zeros > kLongestPrefix - k) return std::nullopt;
  }
  const std::optional<std::uint64_t> rest = bits(zeros + k);
  if (!rest) return std::nullopt;
  const std::uint64_t shifted = (std::uint64_t{1} << (zeros + k)) | *rest;
  const std::uint64_t value = shifted - (std::uint64_t{1} << k);
  // A prefix of full length can still spell a number past 32 bits.
  if (value > 0xFFFFFFFFu) return std::nullopt;
  return static_cast<std::uint32_t>(value);
}

std::optional<std::int32_t> BitReader::signedNumber(int k) {
  const std::optional<std::uint32_t> u = unsignedNumber(k);
  if (!u) return std::nullopt;
  return unzigzag(*u);
}

bool BitReader::atEnd() const {
  if (bytes_.size() * 8 - position_ >= 8) return false;
  for (std::size_t i = position_; i < bytes_.size() * 8; ++i) {
    if (((bytes_[i / 8] >> (7 - i % 8)) & 1u) != 0) return false;
  }
  return true;
}

std::uint16_t crc16(const std::vector<std::uint8_t>& bytes) {
  std::uint32_t crc = 0xFFFF;
  for (const std::uint8_t b : bytes) {
    crc ^= std::uint32_t{b} << 8;
    for (int i = 0; i < 8; ++i) crc = (crc & 0x8000u) != 0 ? (crc << 1) ^ 0x1021u : crc << 1;
    // The eight shifts leave bits above the sixteenth, which must not reach the result.
    crc &= 0xFFFFu;
  }
  return static_cast<std::uint16_t>(crc);
}

std::string toUrlSafeBase64(const std::vector<std::uint8_t>& bytes) {
  std::string text;
  std::uint32_t buffer = 0;
  int held = 0;
  for (const std::uint8_t b : bytes) {
    buffer = (buffer << 8) | b;
    held += 8;
    while (held >= 6) {
      held -= 6;
      text.push_back(kAlphabet[(buffer >> held) & 0x3Fu]);
    }
  }
  // The last bits move to the top of their character: the single byte 0xFF gives 63 and then 48,
  // "_w".
  if (held > 0) text.push_back(kAlphabet[(buffer << (6 - held)) & 0x3Fu]);
  return text;
}

std::optional<std::vector<std::uint8_t>> fromUrlSafeBase64(std::string_view text) {
  // One character over a group of four brings 6 bits, too few for a byte.
  if (text.size() % 4 == 1) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  std::uint32_t buffer = 0;
  int held = 0;
  for (const char c : text) {
    const std::size_t digit = kAlphabet.find(c);
    if (digit == std::string_view::npos) return std::nullopt;
    buffer = (buffer << 6) | static_cast<std::uint32_t>(digit);
    held += 6;
    if (held >= 8) {
      held -= 8;
      bytes.push_back(static_cast<std::uint8_t>((buffer >> held) & 0xFFu));
    }
  }
  // The bits left over are the padding of the last character: zeros in a code as written.
  if ((buffer & ((1u << held) - 1u)) != 0) return std::nullopt;
  return bytes;
}

}  // namespace z
