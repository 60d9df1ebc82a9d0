/*
 * Runs the program body on a second thread while the calling thread paints. The ending signals are
 * blocked first, then the host is built, then the thread starts; the event loop returns once the
 * body has finished, and only after the join are its status or failure read.
 */
#include "platform/x11/run_screen_saver.h"

#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <exception>
#include <iostream>
#include <thread>

#include "platform/x11/saver_host.h"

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
    // The previous mask is kept so that the destructor can put it back. A signal has to be blocked
    // to be read from the descriptor; otherwise its default action would end the process.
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
                   const sdl::ProgramBody& body) {
  // Blocked before the program thread starts, so that it inherits the mask.
  EndingSignals signals;
  if (signals.descriptor() < 0) {
    std::cerr << "z: cannot watch for the ending signals\n";
    return 1;
  }
  // Declared after `signals`, so the host is destroyed while the signals are still blocked.
  std::unique_ptr<SaverHost> host;
  try {
    host = std::make_unique<SaverHost>(std::make_unique<X11WindowPainter>(target, options.scale),
                                       options);
  } catch (const std::exception& e) {
    std::cerr << "z: " << e.what() << '\n';
    return 1;
  }
  std::atomic<bool> finished{false};
  int status = 1;
  std::exception_ptr failure;
  std::thread program([&] {
    try {
      status = body(*host);
    } catch (...) {
      // An exception that left the thread's function would call std::terminate, so it is carried
      // over to the calling thread.
      failure = std::current_exception();
    }
    // Set on both paths, normal end and exception, because the event loop runs until it sees this
    // flag.
    finished.store(true, std::memory_order_release);
  });
  host->runEventLoop(finished, signals.descriptor());
  program.join();
  if (failure) {
    try {
      std::rethrow_exception(failure);
    } catch (const std::exception& e) {
      std::cerr << "z: " << e.what() << '\n';
    } catch (...) {
      std::cerr << "z: stopped by an unexpected failure\n";
    }
    return 1;
  }
  return status;
}

}  // namespace z::x11
