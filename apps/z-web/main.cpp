// Z in a browser page: the page hands over its options as a command line and the drives
// live in the browser's storage, mounted before the program starts. A run that ends waits
// for the page's "Start again", and the next run plays in the same page with the same
// drives.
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
    z::web::reportBadOptions();
    return 2;
  }
  z::web::mountDrives();
  z::web::WebHost host(read.options.run);
  z::StartupOptions startup;
  startup.seed = read.options.seed;
  startup.autoRun = read.options.autoRun;
  for (;;) {
    host.beginRun();
    z::Program program(host, z::web::kDriveRoot);
    const z::web::PageView view(program, host);
    const z::ProgramEnd::Reason end = z::runUntilEnd(program, startup);
    // The run's last picture stays on the page, even one no display frame came for.
    z_paint_frame();
    host.reportEnd(end == z::ProgramEnd::Reason::RunComplete ? "run-complete" : "ended");
    z::web::waitForStartAgain();
  }
}
