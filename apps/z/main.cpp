// Z: starts the program in a window (or on the terminal when there is no display) with the
// drives in the current folder, and runs it until it ends. With --root or --window-id it is
// a screen saver drawing into a window it is given.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "model/program.h"
#include "platform/sdl/run_program.h"
#include "platform/x11/run_screen_saver.h"
#include "shell/run.h"

namespace {

constexpr int kExitUsage = 2;

struct ScreenSaverRequest {
  bool wanted = false;
  std::optional<z::x11::WindowId> windowId;
};

ScreenSaverRequest parseArguments(const std::vector<std::string_view>& args) {
  ScreenSaverRequest request;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--root") {
      request.wanted = true;
    } else if (args[i] == "--window-id") {
      if (i + 1 == args.size()) throw std::invalid_argument("--window-id needs a window id");
      request.windowId = z::x11::parseWindowId(args[++i]);
      if (!request.windowId) {
        throw std::invalid_argument("--window-id needs a window id (decimal or 0x hex), not \"" +
                                    std::string(args[i]) + "\"");
      }
      request.wanted = true;
    } else {
      throw std::invalid_argument("unknown option \"" + std::string(args[i]) + "\"");
    }
  }
  return request;
}

int runScreenSaver(const ScreenSaverRequest& request) {
  const z::x11::DrawTarget target =
      z::x11::chooseDrawTarget(request.windowId, std::getenv("XSCREENSAVER_WINDOW"));
  return z::x11::runScreenSaver(target, [](z::Host& host) {
    z::Program program(host, std::filesystem::current_path());
    // Unattended: no title screen to wait on, so the clock alone seeds the patterns.
    z::runUntilEnd(program, {.seed = static_cast<z::i16>(host.clockTicks()), .autoRun = true});
    return 0;
  });
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  try {
    const ScreenSaverRequest request = parseArguments(args);
    if (request.wanted) return runScreenSaver(request);
  } catch (const std::invalid_argument& e) {
    std::cerr << "z: " << e.what() << '\n';
    return kExitUsage;
  }
  return z::sdl::runProgram([](z::Host& host) {
    z::Program program(host, std::filesystem::current_path());
    z::runUntilEnd(program, {});
    return 0;
  });
}
