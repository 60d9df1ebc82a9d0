/*
 * Blocks the ending signals and reads them from a descriptor on a watcher thread, which also polls
 * a pipe the destructor writes to. The first signal sets a flag and calls the registered callback;
 * the watcher then waits on the pipe alone and exits the process if nothing arrives within kGrace.
 * The lock covers flag and callback, so a signal that precedes a Forwarding still reaches it.
 */
#include "platform/x11/ending_signals.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <utility>

namespace z::x11 {
namespace {

// Waits on `fds` for at most `timeout` (-1: for ever), through interruptions.
int pollFor(pollfd* fds, nfds_t count, int timeout) {
  for (;;) {
    const int ready = ::poll(fds, count, timeout);
    if (ready >= 0 || errno != EINTR) return ready;
  }
}

}  // namespace

EndingSignals::EndingSignals() {
  sigemptyset(&set_);
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&set_, signal);
  // Unblocked, these signals would take their usual action instead of waiting for signalfd.
  pthread_sigmask(SIG_BLOCK, &set_, &previous_);
  signalDescriptor_ = signalfd(-1, &set_, SFD_CLOEXEC);
  if (signalDescriptor_ < 0 || ::pipe2(stopPipe_, O_CLOEXEC) != 0) {
    // A throwing constructor gets no destructor call, so descriptor and mask are undone here.
    if (signalDescriptor_ >= 0) ::close(signalDescriptor_);
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    throw std::runtime_error("cannot watch for the ending signals");
  }
  watcher_ = std::thread([this] { watch(); });
}

EndingSignals::~EndingSignals() {
  const char stop = 0;
  while (::write(stopPipe_[1], &stop, 1) < 0 && errno == EINTR) {
  }
  watcher_.join();
  for (const int fd : {signalDescriptor_, stopPipe_[0], stopPipe_[1]}) ::close(fd);
  pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

void EndingSignals::watch() {
  pollfd watched[2] = {{signalDescriptor_, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
  // When both are ready the stop wins, and the signal is not acted on here.
  if (pollFor(watched, 2, -1) <= 0 || (watched[1].revents & POLLIN) != 0) return;
  signalfd_siginfo signal{};
  if (::read(signalDescriptor_, &signal, sizeof signal) <= 0) return;
  {
    const std::lock_guard<std::mutex> locked(lock_);
    signalled_ = true;
    // Called under lock_, so ~Forwarding waits for a running call; a callback that made or
    // destroyed a Forwarding would deadlock.
    if (endProgram_) endProgram_();
  }
  pollfd stopped{stopPipe_[0], POLLIN, 0};
  if (pollFor(&stopped, 1, static_cast<int>(kGrace.count())) > 0) return;
  ::_exit(0);
}

EndingSignals::Forwarding::Forwarding(EndingSignals& signals, std::function<void()> endProgram)
    : signals_(signals) {
  const std::lock_guard<std::mutex> locked(signals_.lock_);
  signals_.endProgram_ = std::move(endProgram);
  if (signals_.signalled_) signals_.endProgram_();
}

EndingSignals::Forwarding::~Forwarding() {
  const std::lock_guard<std::mutex> locked(signals_.lock_);
  signals_.endProgram_ = nullptr;
}

}  // namespace z::x11
