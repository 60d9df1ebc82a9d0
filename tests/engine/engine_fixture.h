#pragma once
// A program with a fake host for the pattern engine's tests, plus a second screen on which
// a test draws what it expects, pixel for pixel.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <sstream>

#include "display/error_sink.h"
#include "display/random.h"
#include "display/screen.h"
#include "engine/working_set.h"
#include "model/program.h"
#include "support/test_host.h"

namespace z::test {

class IgnoringSink final : public ErrorSink {
 public:
  void raise(std::int16_t, std::int16_t) override {}
};

// Compares two screens pixel by pixel, listing the first differences.
inline ::testing::AssertionResult sameScreen(const Screen& got, const Screen& want) {
  std::ostringstream differences;
  int count = 0;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      if (got.pixel(x, y) == want.pixel(x, y)) continue;
      if (++count <= 12) {
        differences << " (" << x << "," << y << ") is " << got.pixel(x, y) << " not "
                    << want.pixel(x, y) << ";";
      }
    }
  }
  if (count == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << count << " pixels differ:" << differences.str();
}

inline int litPixelCount(const Screen& screen) {
  int count = 0;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) count += screen.pixel(x, y) != 0 ? 1 : 0;
  }
  return count;
}

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() {
    program.display.screen.setScreenMode(kGraphicsMode);
    reference.setScreenMode(kGraphicsMode);
  }

  Screen& screen() { return program.display.screen; }
  Dot& dot(int d) { return program.dot(d); }
  DotParams& dotParams(int d) { return params.dot(d); }
  // A copy of the random sequence, to tell which draws the engine must make next.
  Random shadowRandom() const { return program.display.random; }

  void placeDot(int d, i16 x, i16 y) {
    dot(d).curX = x;
    dot(d).curY = y;
  }
  void setPrevious(int d, i16 x, i16 y) {
    dot(d).prevX = x;
    dot(d).prevY = y;
  }
  void setSlot(int g, i16 mode, i16 x1, i16 y1, i16 x2, i16 y2, i16 color) {
    program.ring.slot(g) = GenerationRecord{mode, x1, y1, x2, y2, color};
  }
  void expectError(std::int16_t code, std::int16_t location) {
    EXPECT_EQ(params.lastErrorCode, code);
    EXPECT_EQ(params.lastErrorLocation, location);
  }
  void expectNoError() { EXPECT_EQ(params.lastErrorCode, 0); }

  TestHost host;
  Program program{host, std::filesystem::path{"/nonexistent-drive-root"}};
  ParameterSet& params = program.params;
  IgnoringSink referenceErrors;
  Screen reference{referenceErrors};
};

}  // namespace z::test
