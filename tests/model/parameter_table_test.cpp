#include "model/parameter_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string>

namespace z::test {
namespace {

// Every number the table reaches, for both dots and both components of a pair.
std::vector<FieldRef> everyNumber(ParameterSet& p) {
  std::vector<FieldRef> numbers;
  for (const Field& field : parameterTable()) {
    for (const int d : {1, 2}) {
      if (d == 2 && !field.isDotField()) break;
      numbers.push_back(fieldRef(field, p, d, Component::X));
      if (field.isPair()) numbers.push_back(fieldRef(field, p, d, Component::Y));
    }
  }
  return numbers;
}

const void* address(FieldRef ref) {
  return std::visit([](auto* number) -> const void* { return number; }, ref);
}

TEST(ParameterTable, EveryFieldHasItsOwnNameAndNumbers) {
  std::set<std::string_view> names;
  for (const Field& field : parameterTable()) EXPECT_TRUE(names.insert(field.name).second);

  ParameterSet p;
  std::set<const void*> seen;
  for (const FieldRef ref : everyNumber(p)) EXPECT_TRUE(seen.insert(address(ref)).second);
  EXPECT_EQ(seen.size(), 25u + 2u * (9u + 2u * 8u));  // 25 settings, 9 numbers and 8 pairs a dot
}

TEST(ParameterTable, TheFileLinesHoldEveryStoredNumberOnceInTheirWidths) {
  // Values a line: one setting, a number of each dot, or x and y of each dot.
  const std::map<int, std::size_t> widths{
      {2, 1},  {3, 1},  {4, 1},  {5, 1},  {6, 1},  {7, 1},  {8, 1},  {9, 1},  {10, 1}, {11, 1},
      {12, 1}, {13, 1}, {14, 2}, {15, 2}, {16, 2}, {17, 2}, {18, 2}, {19, 4}, {20, 4}, {21, 4},
      {22, 4}, {23, 4}, {24, 4}, {25, 4}, {26, 4}, {27, 4}, {28, 1}, {29, 2}, {30, 2}};
  ParameterSet p;
  std::set<const void*> inFile;
  for (const auto& [line, width] : widths) {
    const std::vector<FieldRef> fields = prmLineFields(p, line);
    EXPECT_EQ(fields.size(), width) << "line " << line;
    for (const FieldRef ref : fields) EXPECT_TRUE(inFile.insert(address(ref)).second);
  }
  // Line 19: both dots' x headings, then both y headings.
  const std::vector<FieldRef> headings = prmLineFields(p, 19);
  EXPECT_EQ(address(headings[1]), &p.dot(2).headingX);
  EXPECT_EQ(address(headings[2]), &p.dot(1).headingY);
  // The file holds the pattern fields and the five other settings the original saves.
  std::size_t stored = 0;
  for (const Field& field : parameterTable()) stored += field.prmLine != 0;
  EXPECT_EQ(stored, 8u + 5u + 17u);
}

TEST(FieldValue, IntegersRoundHalfAwayFromZeroWithinSixteenBitsAndRealsStayAsTheyAre) {
  const struct {
    float number;
    std::optional<i16> integer;
  } cases[] = {{2.5f, 3},         {-2.5f, -3},    {2.4999998f, 2},
               {32767.4f, 32767}, {32767.5f, {}}, {-32768.49f, -32768},
               {-32768.5f, {}},   {1e38f, {}},    {std::numeric_limits<float>::infinity(), {}}};
  for (const auto& c : cases) {
    i16 integer = 7;
    const std::optional<FieldValue> value = valueFor(&integer, c.number);
    ASSERT_EQ(value.has_value(), c.integer.has_value()) << c.number;
    if (!value) continue;
    store(&integer, *value);
    EXPECT_EQ(integer, *c.integer) << c.number;
  }
  float real = 0.0f;
  store(&real, *valueFor(&real, -1e38f));
  EXPECT_EQ(real, -1e38f);
}

}  // namespace
}  // namespace z::test
