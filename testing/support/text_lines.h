#pragma once
// A text the program wrote, line by line, for comparing with the lines expected.
#include <sstream>
#include <string>
#include <vector>

namespace z::test {

inline std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace z::test
