#include "files/value_reader.h"

#include "display/parse_number.h"
#include "files/record_format.h"

namespace z::files {
namespace {

// Blanks are those of number reading: space, tab and line feed.
bool isBlankByte(int c) { return c >= 0 && isBlank(static_cast<char>(c)); }

}  // namespace

ValueRead ValueReader::next() {
  while (isBlankByte(peek())) advance();
  if (peek() < 0) {
    return error_ ? ValueRead{ValueRead::Status::Failed, {}, error_}
                  : ValueRead{ValueRead::Status::PastEnd, {}, {}};
  }
  std::string text;
  for (int c = peek(); c >= 0 && c != ',' && c != '\r' && !isBlankByte(c); c = peek()) {
    if (text.size() < kMaxValueText) text.push_back(static_cast<char>(c));
    advance();
  }
  if (error_) return {ValueRead::Status::Failed, {}, error_};
  // The LF behind a CR is a blank: it goes with the blanks before the next value.
  if (peek() == ',' || peek() == '\r') advance();
  return {ValueRead::Status::Value, std::move(text), {}};
}

int ValueReader::peek() {
  if (position_ == filled_ && !ended_) {
    filled_ = file_.read(buffer_, error_);
    position_ = 0;
    ended_ = filled_ == 0 || static_cast<bool>(error_);
  }
  if (ended_) return -1;
  const std::uint8_t byte = buffer_[position_];
  if (byte == kEndMarker) {
    ended_ = true;
    return -1;
  }
  return byte;
}

}  // namespace z::files
