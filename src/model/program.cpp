/*
 * Ties the error trap to the display's sound once both members exist.
 */
#include "model/program.h"

#include <utility>

namespace z {

Program::Program(Host& host, std::filesystem::path root)
    : errorTrap(params, run), display(host, errorTrap), driveRoot(std::move(root)) {
  errorTrap.attachSound(display.sound);
}

}  // namespace z
