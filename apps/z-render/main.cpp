// z-render: the program without a window, to a fixed seed, key script and clock.
#include <exception>
#include <iostream>
#include <string_view>
#include <vector>

#include "z-render/render_main.h"

int main(int argc, char** argv) {
  try {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    return z::headless::renderMain(args, std::cout, std::cerr);
  } catch (const std::exception& e) {
    std::cerr << "z-render: " << e.what() << "\n";
    return 1;
  }
}
