#pragma once
// The numbered parameter and picture files.
namespace z {

struct Program;

void saveParameters(Program& program);     // "s"
void restoreParameters(Program& program);  // "r": the fields only; the caller refits the area
void savePicture(Program& program);        // "S"

}  // namespace z
