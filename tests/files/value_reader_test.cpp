#include "files/value_reader.h"

#include <gtest/gtest.h>

#include "support/files_fixture.h"
#include "support/memory_input_file.h"

namespace z::test {
namespace {

using files::ValueRead;
using files::ValueReader;

// Every value text until the data ends.
std::vector<std::string> valuesOf(const std::string& data, std::size_t pieceSize) {
  MemoryInputFile file(data, pieceSize);
  ValueReader reader(file);
  std::vector<std::string> values;
  for (ValueRead read = reader.next(); read.status == ValueRead::Status::Value;
       read = reader.next()) {
    values.push_back(read.text);
  }
  // Past the end it stays past the end.
  EXPECT_EQ(reader.next().status, ValueRead::Status::PastEnd) << data;
  return values;
}

struct StreamCase {
  std::string data;
  std::vector<std::string> values;
};

TEST(ValueReader, SplitsTheStreamIntoValues) {
  const StreamCase cases[] = {
      {"1,8\r\n20\r\n", {"1", "8", "20"}},
      {"1,8,20", {"1", "8", "20"}},
      {"  5  ,6", {"5", "", "6"}},          // a blank ends a value without being consumed
      {"\t-3.5E+02 x", {"-3.5E+02", "x"}},  // tabs are blanks too
      {"1\n2\n", {"1", "2"}},               // so are line feeds
      {"1\r\n\r\n2", {"1", "", "2"}},       // an empty line is an empty value
      {"1\r2", {"1", "2"}},                 // a CR without LF ends the value as well
      {"1,,2", {"1", "", "2"}},
      {"5\r", {"5"}},
      {"5,", {"5"}},
      {"1\x1A"
       "2,3\r\n",
       {"1"}},  // nothing behind the end marker
      {"1,8\r\n\x1A\x1A\x1A", {"1", "8"}},
      {"", {}},
      {"   \r", {""}},
      {"\x1A"
       "5",
       {}},
      {std::string("7\0"
                   "8,9",
                   5),
       {std::string("7\0"
                    "8",
                    3),
        "9"}},
  };
  for (const StreamCase& c : cases) {
    for (const std::size_t piece : {std::size_t{1}, std::size_t{3}, std::size_t{4096}}) {
      EXPECT_EQ(valuesOf(c.data, piece), c.values) << "data " << c.data << " piece " << piece;
    }
  }
}

TEST(ValueReader, KeepsAtMostTheLengthOfAnEntryLineOfAValue) {
  const std::string longValue(1000, '1');
  const std::vector<std::string> values = valuesOf(longValue + ",2", 64);
  ASSERT_EQ(values.size(), 2u);
  EXPECT_EQ(values[0], std::string(files::kMaxValueText, '1'));
  EXPECT_EQ(values[1], "2");
}

TEST(ValueReader, AReadFailureFailsThisAndEveryLaterValue) {
  MemoryInputFile file(std::string("12,34,56"), 3);
  file.failAtRead(2, errnoCode(EIO));
  ValueReader reader(file);
  EXPECT_EQ(reader.next().text, "12");
  for (int i = 0; i < 3; ++i) {
    const ValueRead read = reader.next();
    EXPECT_EQ(read.status, ValueRead::Status::Failed);
    EXPECT_EQ(read.error, errnoCode(EIO));
  }
}

}  // namespace
}  // namespace z::test
