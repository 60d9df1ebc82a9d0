#pragma once
// The numbered parameter and picture files.
#include <cstdint>
#include <span>

namespace z {

struct Program;

void saveParameters(Program& program);     // "s"
void restoreParameters(Program& program);  // "r": the fields only; the caller refits the area
void savePicture(Program& program);        // "S"

// The fields from the bytes of a parameter file, read as "r" reads its numbered file (the
// same rules and errors); the file numbers stay as they are.
void restoreParametersFrom(Program& program, std::span<const std::uint8_t> file);

}  // namespace z
