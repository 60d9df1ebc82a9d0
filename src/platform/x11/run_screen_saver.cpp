#include "platform/x11/run_screen_saver.h"

#include <atomic>
#include <memory>

#include "platform/x11/ending_signals.h"
#include "platform/x11/saver_host.h"
#include "present/program_thread.h"

namespace z::x11 {

int runScreenSaver(const DrawTarget& target, const cli::DesktopOptions& options,
                   const present::ProgramBody& body) {
  return present::reportingFailure([&] {
    // Before the program thread starts, so that the signals are held back from it too; and
    // kept until after the window's connection is closed, which may wait on the X server.
    EndingSignals signals;
    SaverHost host(std::make_unique<X11WindowPainter>(target, options.scale), options);
    const EndingSignals::Forwarding forwarding(signals, [&host] { host.endProgram(); });
    return present::runBesideProgram(
        host, body, [&](const std::atomic<bool>& finished) { host.runEventLoop(finished); });
  });
}

}  // namespace z::x11
