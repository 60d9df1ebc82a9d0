// Placeholder definitions until the files land; delete when they do.
#include "files/files.h"

namespace z {
void saveParameters(Program&) {}
void restoreParameters(Program&) {}
void savePicture(Program&) {}
}  // namespace z
