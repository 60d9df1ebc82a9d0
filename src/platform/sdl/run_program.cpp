#include "platform/sdl/run_program.h"

#include <SDL.h>
#include <langinfo.h>

#include <atomic>
#include <clocale>
#include <exception>
#include <iostream>
#include <string_view>
#include <thread>

#include "platform/sdl/sdl_window_host.h"
#include "platform/terminal/terminal_host.h"

namespace z::sdl {
namespace {

int runInWindow(SdlWindowHost& host, const ProgramBody& body) {
  std::atomic<bool> finished{false};
  int status = 1;
  std::exception_ptr failure;
  std::thread program([&] {
    try {
      status = body(host);
    } catch (...) {
      failure = std::current_exception();
    }
    finished.store(true, std::memory_order_release);
  });
  host.runEventLoop(finished);
  program.join();
  if (failure) std::rethrow_exception(failure);
  return status;
}

int runOnTerminal(const cli::DesktopOptions& options, const ProgramBody& body) {
  terminal::TerminalHost host(options);
  return body(host);
}

// The window's title is UTF-8 ("Z — 250 steps/s"), and the window system's library
// converts it through the C library's character type, which must be UTF-8 for that: the
// user's own when it is, otherwise the C library's built-in UTF-8 one. Only the character
// type: numbers and messages keep their "C" form.
void useUtf8CharacterType() {
  if (std::setlocale(LC_CTYPE, "") != nullptr &&
      std::string_view(nl_langinfo(CODESET)) == "UTF-8") {
    return;
  }
  std::setlocale(LC_CTYPE, "C.UTF-8");
}

}  // namespace

int runProgram(const cli::DesktopOptions& options, const std::filesystem::path& dataFolder,
               const ProgramBody& body) {
  int status = 1;
  useUtf8CharacterType();
  try {
    if (options.terminal) {
      status = runOnTerminal(options, body);
    } else if (std::unique_ptr<SdlWindowHost> host = SdlWindowHost::open(options, dataFolder)) {
      status = runInWindow(*host, body);
    } else {
      status = runOnTerminal(options, body);
    }
  } catch (const std::exception& e) {
    std::cerr << "z: " << e.what() << '\n';
  } catch (...) {
    std::cerr << "z: stopped by an unexpected failure\n";
  }
  SDL_Quit();
  return status;
}

}  // namespace z::sdl
