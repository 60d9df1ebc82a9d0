#pragma once
#include <string>

namespace z {

struct Program;

// Runs the command of one key; returns when it is done and the display is not frozen.
void dispatchCommand(Program& program, const std::string& key);

// What follows the reading of a parameter set ("r", or a run that starts from one): the ring
// emptied, the drawing area fitted to the new settings, the screen cleared.
void settleRestoredParameters(Program& program);

}  // namespace z
