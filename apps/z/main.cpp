// Z: starts the program in a window (or on the terminal when there is no display) with the
// drives in the current folder, and runs it until it ends.
#include <filesystem>
#include <iostream>

#include "model/program.h"
#include "platform/sdl/run_program.h"
#include "shell/run.h"

int main(int argc, char** argv) {
  if (argc > 1) std::cerr << argv[0] << ": takes no arguments; ignoring them\n";
  return z::sdl::runProgram([](z::Host& host) {
    z::Program program(host, std::filesystem::current_path());
    z::runUntilEnd(program, {});
    return 0;
  });
}
