// Placeholder definitions until the parameter editor lands; delete when it does.
#include "screens/screens.h"

namespace z {
void runParameterEditor(Program&) {}
}  // namespace z
