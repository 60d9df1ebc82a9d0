#pragma once
// Keeps what the audio libraries write to standard error off the terminal while it lives:
// without a sound card they print lines of their own failures, which would bury z's one
// line about it. Only for the main thread's start-up and shut-down, when nothing else
// writes there.
namespace z::sdl {

class QuietStandardError {
 public:
  QuietStandardError();
  ~QuietStandardError();
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace z::sdl
