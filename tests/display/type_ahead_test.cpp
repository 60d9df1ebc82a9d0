// The one type-ahead rule of the interactive keyboards.
#include "display/type_ahead.h"

#include <gtest/gtest.h>

#include <string>

namespace z {
namespace {

std::string keyNumber(int i) { return std::string(1, static_cast<char>('a' + i)); }

TEST(TypeAhead, HoldsFifteenKeysInOrderAndDropsTheOnesThatComeWhileItIsFull) {
  TypeAhead keys;
  EXPECT_EQ(keys.take(), "");
  for (int i = 0; i < 20; ++i) EXPECT_EQ(keys.push(keyNumber(i)), i < 15) << i;
  EXPECT_EQ(keys.take(), "a");
  EXPECT_TRUE(keys.push("z"));  // one taken, room for one
  EXPECT_FALSE(keys.push("y"));
  for (int i = 1; i < 15; ++i) EXPECT_EQ(keys.take(), keyNumber(i));
  EXPECT_EQ(keys.take(), "z");
  EXPECT_TRUE(keys.empty());
}

}  // namespace
}  // namespace z
