#pragma once
// The "s", "r" and "S" commands on a given storage; the versions in files/files.h use the
// host's file system.
#include "files/file_system.h"

namespace z {
struct Program;
}

namespace z::files {

void saveParameters(Program& program, FileSystem& fileSystem);
void restoreParameters(Program& program, FileSystem& fileSystem);
// What "r" does once its file is open (null: it did not open): reads the 30 lines into the
// parameters.
void restoreParametersFrom(Program& program, InputFile* file);
void savePicture(Program& program, FileSystem& fileSystem);

}  // namespace z::files
