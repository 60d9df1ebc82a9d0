#include "files/files.h"

#include "files/file_commands.h"

namespace z {

void saveParameters(Program& program) { files::saveParameters(program, files::hostFileSystem()); }

void restoreParameters(Program& program) {
  files::restoreParameters(program, files::hostFileSystem());
}

void savePicture(Program& program) { files::savePicture(program, files::hostFileSystem()); }

}  // namespace z
