#pragma once
// The values of the 65 parameter-file fields (lines 2..30) of a parameter set, for comparing
// sets exactly or as the file holds them.
#include <string>
#include <variant>
#include <vector>

#include "display/screen.h"
#include "files/parameter_lines.h"

namespace z::test {

inline std::vector<std::variant<i16, float>> fileFieldValues(ParameterSet params) {
  std::vector<std::variant<i16, float>> values;
  files::FileHeader header;
  for (int line = 2; line <= files::kParameterLines; ++line) {
    for (const FieldRef& slot : files::lineFields(params, header, line)) {
      std::visit([&](auto* field) { values.emplace_back(*field); }, slot);
    }
  }
  return values;
}

// Integers exactly, reals to seven significant digits.
inline std::vector<std::string> fileFieldTexts(const ParameterSet& params) {
  std::vector<std::string> texts;
  for (const auto& value : fileFieldValues(params)) {
    texts.push_back(std::visit([](auto v) { return formatNumber(v); }, value));
  }
  return texts;
}

}  // namespace z::test
