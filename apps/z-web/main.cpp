// Z in a browser page: the page hands over its options as a command line and the drives
// live in the browser's storage, mounted at /drives before the program starts.
#include <emscripten.h>

#include <iostream>
#include <string>
#include <vector>

#include "display/program_end.h"
#include "platform/web/web_drives.h"
#include "platform/web/web_host.h"
#include "platform/web/web_options.h"
#include "shell/main_loop.h"
#include "shell/program.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const z::web::WebOptionsRead read = z::web::readWebOptions(arguments);
  if (!read.error.empty()) {
    std::cerr << "z: " << read.error << '\n';
    z::web::reportEnd("bad-options");
    return 2;
  }
  z::web::mountDrives();
  z::web::WebHost host(read.options.run);
  z::Program program(host, z::web::kDriveRoot);
  try {
    z::startUp(program, {read.options.seed});
    // Switched on as the page asks, without the cue that the "a" key sounds.
    if (read.options.autoRun) program.params.autoRun = 1;
    z::runMainLoop(program);
  } catch (const z::ProgramEnd& end) {
    host.showScreen();
    z::web::reportEnd(end.reason == z::ProgramEnd::Reason::RunComplete ? "run-complete" : "ended");
  }
  return 0;
}
