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
void savePicture(Program& program, FileSystem& fileSystem);

}  // namespace z::files
