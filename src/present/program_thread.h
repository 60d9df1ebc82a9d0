#pragma once
// The program runs on a thread of its own while a front end's loop shows it and reads its
// keys on the starting thread; both the window and the screen saver start it this way.
#include <atomic>
#include <functional>

#include "display/host.h"

namespace z::present {

using ProgramBody = std::function<int(Host& host)>;
using FrontEndLoop = std::function<void(const std::atomic<bool>& programFinished)>;

// Runs `body` on its own thread with `host` and `loop` on this one until the program has
// finished; returns the program's status, or rethrows what ended it.
int runBesideProgram(Host& host, const ProgramBody& body, const FrontEndLoop& loop);

// Runs `run` and returns its status; a failure is reported on standard error and gives 1.
int reportingFailure(const std::function<int()>& run);

}  // namespace z::present
