#pragma once
// Ending the program unwinds to the application's entry, which restores the terminal or
// writes the headless run's outputs. Thrown by the "e" command, by Ctrl-Break in line
// entry, by ENTER on the no-display message, and by the headless host when its run is over.
namespace z {

struct ProgramEnd {
  enum class Reason {
    ExitCommand,
    Break,
    NoDisplayExit,
    WindowClosed,
    RunComplete,
    ScriptExhausted
  };
  Reason reason;
};

}  // namespace z
