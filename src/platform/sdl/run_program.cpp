#include "platform/sdl/run_program.h"

#include <SDL.h>

#include <atomic>
#include <exception>
#include <iostream>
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

int runOnTerminal(const ProgramBody& body, terminal::TerminalStart start) {
  terminal::TerminalHost host(start);
  return body(host);
}

}  // namespace

int runProgram(const ProgramBody& body, std::optional<terminal::PictureChoice> onTerminal) {
  int status = 1;
  try {
    if (onTerminal) {
      status = runOnTerminal(body, {.requested = true, .picture = *onTerminal});
    } else if (std::unique_ptr<SdlWindowHost> host = SdlWindowHost::open()) {
      status = runInWindow(*host, body);
    } else {
      status = runOnTerminal(body, {});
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
