#pragma once
// A program on a test host, with a listener that records every sound request.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/sound.h"
#include "model/program.h"
#include "support/test_host.h"

namespace z::test {

class RecordingSoundListener : public SoundListener {
 public:
  std::vector<std::string> requests;
  void onTone(int frequency, float ticks) override {
    requests.push_back("tone " + std::to_string(frequency) + " " + std::to_string(ticks));
  }
  void onTune(std::string_view music) override { requests.push_back("tune " + std::string(music)); }
};

// Row `row` of the text screen as 80 characters.
inline std::string rowText(const Screen& screen, int row) {
  std::string text;
  for (int column = 1; column <= kTextColumns; ++column) {
    text += static_cast<char>(screen.cell(row, column).character);
  }
  return text;
}

// `text` followed by blanks up to 80 characters.
inline std::string padded(std::string text) {
  text.resize(kTextColumns, ' ');
  return text;
}

class ProgramTest : public ::testing::Test {
 protected:
  ProgramTest() { program.display.sound.setListener(&sounds); }
  TestHost host;
  Program program{host, "."};
  RecordingSoundListener sounds;
};

}  // namespace z::test
