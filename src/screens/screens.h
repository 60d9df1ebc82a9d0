#pragma once
// The text screens the command keys and start-up open.
namespace z {

struct Program;

// "t": the tailor screens; returns in graphics mode, palette applied, screen and ring cleared.
void runParameterEditor(Program& program);
// Start-up's title screen; raises seed at every keyboard poll.
void showTitleScreen(Program& program);
// "h": the help screen; returns in graphics mode, palette applied, screen cleared.
void showHelpScreen(Program& program);

}  // namespace z
