#include "screen_saver_program.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <system_error>

namespace z {
namespace {

constexpr const char* kSaverName = "z-saver";

// Beside z in its build folder; in an installation, in z's folder of programs the user does
// not start (the build writes where that is from z's own folder).
std::filesystem::path findScreenSaver() {
  std::error_code error;
  const std::filesystem::path folder =
      std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
  std::filesystem::path saver = folder / kSaverName;
  if (access(saver.c_str(), X_OK) != 0) {
    saver = (folder / Z_SAVER_FOLDER_FROM_PROGRAMS / kSaverName).lexically_normal();
  }
  return saver;
}

}  // namespace

int becomeScreenSaver(char** argv) {
  const std::filesystem::path saver = findScreenSaver();
  execv(saver.c_str(), argv);
  std::cerr << "z: cannot start the screen saver " << saver.string() << ": " << std::strerror(errno)
            << '\n';
  return 1;
}

}  // namespace z
