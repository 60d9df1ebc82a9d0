#pragma once
// The numbered parameter and picture files.
#include <cstdint>
#include <filesystem>
#include <system_error>

namespace z {

struct Program;

void saveParameters(Program& program);     // "s"
void restoreParameters(Program& program);  // "r"
void savePicture(Program& program);        // "S"

// A parameter file given by its path is never longer than this; a saved one is under 1 KiB.
inline constexpr std::uintmax_t kMaxParameterFileSize = std::uintmax_t{1024} * 1024;

// Reads the parameter file at path as "r" reads its numbered file, with the same rules and
// errors, but leaves the file numbers alone. When the file cannot be read at all (missing,
// not a plain file, longer than kMaxParameterFileSize) nothing changes and the reason is
// returned.
std::error_code restoreParametersFromPath(Program& program, const std::filesystem::path& path);

}  // namespace z
