#pragma once
// Writing one whole output file of a headless run.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace z::headless {

// False when the file cannot be created or written completely.
bool writeOutputFile(const std::filesystem::path& file, std::string_view content);
bool writeOutputFile(const std::filesystem::path& file, std::span<const std::uint8_t> content);

}  // namespace z::headless
