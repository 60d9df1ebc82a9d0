#pragma once
// The program's state at the end of a headless run as one JSON object, keys named as the
// program's fields.
#include <string>

namespace z {
struct Program;
}

namespace z::headless {

std::string stateJson(const Program& program);

}  // namespace z::headless
