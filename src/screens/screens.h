#pragma once
// The text screens the command keys and start-up open.
namespace z {

struct Program;

// The caller goes back to the graphics screen after each of them.

// "t": the tailor screens, until ESC; returns in text mode.
void runParameterEditor(Program& program);
// Start-up's title screen; raises seed at every keyboard poll. True when the key struck
// asks for the help screen.
[[nodiscard]] bool showTitleScreen(Program& program);
// "h": the help screen, until a key is struck; returns in text mode.
void showHelpScreen(Program& program);

}  // namespace z
