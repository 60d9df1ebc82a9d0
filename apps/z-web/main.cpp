// Z in a browser page: the page hands over its options as a command line and the drives
// live in the browser's storage, mounted before the program starts.
#include <iostream>
#include <string>
#include <vector>

#include "model/program.h"
#include "page_exports.h"
#include "platform/web/browser/web_drives.h"
#include "platform/web/browser/web_host.h"
#include "platform/web/web_options.h"
#include "shell/run.h"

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
  z::web::showScreenToPage(program.display.screen);
  z::StartupOptions startup;
  startup.seed = read.options.seed;
  startup.autoRun = read.options.autoRun;
  const z::ProgramEnd::Reason end = z::runUntilEnd(program, startup);
  host.showScreen();
  z::web::reportEnd(end == z::ProgramEnd::Reason::RunComplete ? "run-complete" : "ended");
  return 0;
}
