#pragma once
// The pattern lifecycle: new patterns and the generation steps between them.
namespace z {

struct Program;
class PatternPlaylist;

void startNewPattern(Program& program);
// One generation step; true when it asks for a new pattern (boredom or the space bar).
bool generationStep(Program& program);
// Runs patterns until the program ends (ProgramEnd is thrown): random ones, or those of the
// playlist when there is one.
[[noreturn]] void runMainLoop(Program& program, PatternPlaylist* playlist = nullptr);

}  // namespace z
