// z-render: the program without a window, to a fixed seed, key script and clock.
#include <exception>
#include <iostream>
#include <string_view>
#include <vector>

#include "platform/cli/standard_streams.h"
#include "z-render/render_main.h"

int main(int argc, char** argv) {
  z::cli::openClosedStandardStreams();
  int status = 1;
  try {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    status = z::headless::renderMain(args, std::cout, std::cerr);
  } catch (const std::exception& e) {
    std::cerr << "z-render: " << e.what() << "\n";
  }
  return z::cli::finishStandardOutput("z-render", status);
}
