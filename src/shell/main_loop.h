#pragma once
// The pattern lifecycle: new patterns and the generation steps between them.
namespace z {

struct Program;

void startNewPattern(Program& program);
// One generation step; true when it asks for a new pattern (boredom or the space bar).
bool generationStep(Program& program);
// Runs patterns until the program ends (ProgramEnd is thrown).
[[noreturn]] void runMainLoop(Program& program);

}  // namespace z
