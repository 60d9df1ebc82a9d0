#pragma once
// The program's state at the end of a headless run as one JSON object, keys named as the
// program's fields.
#include <string>

namespace z {
struct Program;
}

namespace z::headless {

// The digests of the stored replays hash the state as it was before it named the step the
// pattern on screen began at; they leave that key out so that they keep their meaning.
enum class StateKeys { All, Digested };

std::string stateJson(const Program& program, StateKeys keys = StateKeys::All);

}  // namespace z::headless
