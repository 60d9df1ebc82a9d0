/*
 * Builds JSON text from members that are formatted as they are added and joined only on output.
 * The adding methods go through raw() and return the object, so calls can be chained.
 */
#include "platform/headless/json_object.h"

#include <cmath>
#include <cstdio>

namespace z::headless {
namespace {

std::string join(const std::vector<std::string>& items, std::string_view separator) {
  std::string joined;
  for (const std::string& item : items) {
    if (!joined.empty()) joined += separator;
    joined += item;
  }
  return joined;
}

}  // namespace

std::string jsonReal(float value) {
  if (std::isnan(value)) return "\"nan\"";
  if (std::isinf(value)) return value > 0.0f ? "\"inf\"" : "\"-inf\"";
  char text[32];
  // Nine significant digits are enough for any float to read back exactly: 0.1f becomes
  // 0.100000001.
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
  return text;
}

std::string jsonArray(const std::vector<std::string>& values) {
  return "[" + join(values, ", ") + "]";
}

JsonObject& JsonObject::integer(std::string_view key, std::int64_t value) {
  return raw(key, std::to_string(value));
}

JsonObject& JsonObject::real(std::string_view key, float value) {
  return raw(key, jsonReal(value));
}

JsonObject& JsonObject::raw(std::string_view key, std::string value) {
  // Key and value are inserted unescaped, so the caller must pass a key that needs no escaping and
  // a value that is valid JSON.
  members_.push_back("\"" + std::string(key) + "\": " + std::move(value));
  return *this;
}

std::string JsonObject::compact() const { return "{" + join(members_, ", ") + "}"; }

std::string JsonObject::multiline() const {
  return members_.empty() ? "{}\n" : "{\n  " + join(members_, ",\n  ") + "\n}\n";
}

}  // namespace z::headless
