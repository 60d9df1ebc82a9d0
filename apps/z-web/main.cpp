// Z in a browser page: the page hands over its options as a command line and the drives
// live in the browser's storage, mounted before the program starts. A run that ends waits
// for the page's "Start again", and the next run plays in the same page with the same
// drives.
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "model/program.h"
#include "page_exports.h"
#include "page_patterns.h"
#include "platform/web/browser/web_drives.h"
#include "platform/web/browser/web_host.h"
#include "platform/web/web_options.h"
#include "shell/pattern_code.h"
#include "shell/run.h"

namespace {

// The page shows the error and never runs.
int refuse(const std::string& error) {
  std::cerr << "z: " << error << '\n';
  z::web::reportBadOptions();
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const z::web::WebOptionsRead read = z::web::readWebOptions(arguments);
  if (!read.error.empty()) return refuse(read.error);
  z::StartupOptions startup;
  startup.seed = read.options.seed;
  startup.autoRun = read.options.autoRun;
  if (read.options.pattern) {
    try {
      startup.pattern = z::decodePatternCode(*read.options.pattern);
    } catch (const z::PatternCodeError& e) {
      return refuse(std::string("--pattern: ") + e.what());
    }
  }
  z::web::mountDrives();
  z::web::WebHost host(read.options.run);
  // A code is a fixed start, as a seed is: no title screen to wait on.
  if (startup.pattern && !startup.seed) startup.seed = static_cast<z::i16>(host.clockTicks());
  for (;;) {
    z::Program program(host, z::web::kDriveRoot);
    host.beginRun(z::web::patternServiceFor(program));
    const z::web::PageView view(program, host);
    const z::ProgramEnd::Reason end = z::runUntilEnd(program, startup);
    // The run's last picture stays on the page, even one no display frame came for.
    z_paint_frame();
    host.reportEnd(end == z::ProgramEnd::Reason::RunComplete ? "run-complete" : "ended");
    z::web::waitForStartAgain();
  }
}
