#pragma once
// The ending signals of a screen saver (SIGTERM, SIGINT, SIGHUP), held back from every
// thread and waited for on a thread of their own, which never waits on X. A signal first
// asks the program to end; when the process has not ended kGrace later, because the X
// server no longer answers (stopped, or still swallowing a picture in flight), it ends
// there, with status 0, waiting on nothing.
#include <chrono>
#include <csignal>
#include <functional>
#include <mutex>
#include <thread>

namespace z::x11 {

class EndingSignals {
 public:
  static constexpr std::chrono::milliseconds kGrace{500};

  // Holds the signals back from this thread and every thread it starts later: make it
  // before any other. Throws std::runtime_error when they cannot be watched.
  EndingSignals();
  // Stops watching and lets the signals through again.
  ~EndingSignals();
  EndingSignals(const EndingSignals&) = delete;
  EndingSignals& operator=(const EndingSignals&) = delete;

  // While it lives, a signal calls `endProgram` (at once, for a signal that came before);
  // it must not wait on X.
  class Forwarding {
   public:
    Forwarding(EndingSignals& signals, std::function<void()> endProgram);
    ~Forwarding();
    Forwarding(const Forwarding&) = delete;
    Forwarding& operator=(const Forwarding&) = delete;

   private:
    EndingSignals& signals_;
  };

 private:
  void watch();

  sigset_t set_{};
  sigset_t previous_{};
  int signalDescriptor_ = -1;
  int stopPipe_[2] = {-1, -1};
  std::mutex lock_;
  std::function<void()> endProgram_;  // under lock_
  bool signalled_ = false;            // under lock_
  std::thread watcher_;
};

}  // namespace z::x11
