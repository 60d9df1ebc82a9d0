#pragma once
// The 80 x 25 text screen as a file: 25 lines of characters, a blank line, and 25 lines of
// the cells' foreground colours as hexadecimal digits.
#include <string>

#include "display/screen.h"

namespace z::present {

std::string textScreenDump(const Screen& screen);

}  // namespace z::present
