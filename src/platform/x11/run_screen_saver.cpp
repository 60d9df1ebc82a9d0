#include "platform/x11/run_screen_saver.h"

#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <iostream>
#include <memory>

#include "platform/x11/saver_host.h"
#include "present/program_thread.h"

namespace z::x11 {
namespace {

// The ending signals, held back from every thread and read from a descriptor instead, so
// that the painting thread ends the program between two frames.
class EndingSignals {
 public:
  EndingSignals() {
    sigemptyset(&set_);
    sigaddset(&set_, SIGTERM);
    sigaddset(&set_, SIGINT);
    pthread_sigmask(SIG_BLOCK, &set_, &previous_);
    fd_ = signalfd(-1, &set_, SFD_CLOEXEC);
  }
  ~EndingSignals() {
    if (fd_ >= 0) close(fd_);
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
  }
  EndingSignals(const EndingSignals&) = delete;
  EndingSignals& operator=(const EndingSignals&) = delete;

  int descriptor() const { return fd_; }

 private:
  sigset_t set_{};
  sigset_t previous_{};
  int fd_ = -1;
};

}  // namespace

int runScreenSaver(const DrawTarget& target, const cli::DesktopOptions& options,
                   const present::ProgramBody& body) {
  // Blocked before the program thread starts, so that it inherits the mask.
  EndingSignals signals;
  if (signals.descriptor() < 0) {
    std::cerr << "z: cannot watch for the ending signals\n";
    return 1;
  }
  return present::reportingFailure([&] {
    SaverHost host(std::make_unique<X11WindowPainter>(target, options.scale), options);
    return present::runBesideProgram(host, body, [&](const std::atomic<bool>& finished) {
      host.runEventLoop(finished, signals.descriptor());
    });
  });
}

}  // namespace z::x11
