#pragma once
// A small JSON object builder: integers, single-precision reals that read back exactly, and
// nested values, keys in the order they are added.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace z::headless {

// A real with 9 significant digits; infinities and NaN, which JSON numbers cannot hold,
// as the strings "inf", "-inf" and "nan".
std::string jsonReal(float value);

// Values already in JSON form, as an array.
std::string jsonArray(const std::vector<std::string>& values);

class JsonObject {
 public:
  JsonObject& integer(std::string_view key, std::int64_t value);
  JsonObject& real(std::string_view key, float value);
  // A value already in JSON form (an object or an array).
  JsonObject& raw(std::string_view key, std::string value);
  // On one line, or with one key a line (for the outermost object).
  std::string compact() const;
  std::string multiline() const;

 private:
  std::vector<std::string> members_;
};

}  // namespace z::headless
