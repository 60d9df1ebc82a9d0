/*
 * Rounds the content plus one marker up to whole records: 127 bytes get a tail of 1, and 128 get
 * 128.
 */
#include "files/record_format.h"

namespace z::files {

std::vector<std::uint8_t> fileTail(std::size_t contentLength) {
  const std::size_t withMarker = contentLength + 1;
  const std::size_t padded = (withMarker + kRecordSize - 1) / kRecordSize * kRecordSize;
  return std::vector<std::uint8_t>(padded - contentLength, kEndMarker);
}

}  // namespace z::files
