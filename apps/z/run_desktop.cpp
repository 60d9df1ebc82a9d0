#include "run_desktop.h"

#include <SDL.h>
#include <langinfo.h>

#include <clocale>
#include <iostream>
#include <memory>
#include <string_view>

#include "platform/sdl/sdl_tone_output.h"
#include "platform/sdl/sdl_window_host.h"
#include "platform/terminal/terminal_host.h"

namespace z {
namespace {

int runOnTerminal(const cli::DesktopOptions& options, const present::ProgramBody& body) {
  // The terminal has no sound of its own: its tones go to the window's audio device.
  terminal::TerminalHost host(options, std::make_unique<sdl::SdlToneOutput>(options.mute));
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

int runOnDesktop(const cli::DesktopOptions& options, const std::filesystem::path& dataFolder,
                 const present::ProgramBody& body) {
  useUtf8CharacterType();
  const int status = present::reportingFailure([&] {
    if (options.terminal) return runOnTerminal(options, body);
    std::unique_ptr<sdl::SdlWindowHost> host = sdl::SdlWindowHost::open(options, dataFolder);
    if (!host) {
      if (options.look == cli::Look::Fine) {
        std::cerr << "z: the terminal shows the exact look: it has no finer pixels\n";
      }
      return runOnTerminal(options, body);
    }
    return present::runBesideProgram(
        *host, body, [&](const std::atomic<bool>& finished) { host->runEventLoop(finished); });
  });
  SDL_Quit();
  return status;
}

}  // namespace z
