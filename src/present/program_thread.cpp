/*
 * Runs a program beside its front end and turns the way it ends into a status or an exception.
 */
#include "present/program_thread.h"

#include <exception>
#include <iostream>
#include <thread>

namespace z::present {

int runBesideProgram(Host& host, const ProgramBody& body, const FrontEndLoop& loop) {
  std::atomic<bool> finished{false};
  int status = 1;
  std::exception_ptr failure;
  std::thread program([&] {
    try {
      status = body(host);
    } catch (...) {
      failure = std::current_exception();
    }
    // Reached after a normal return and after a throw alike, so the loop learns of either end.
    finished.store(true, std::memory_order_release);
  });
  loop(finished);
  program.join();
  // The join orders the thread's plain writes to status and failure before these reads.
  if (failure) std::rethrow_exception(failure);
  return status;
}

int reportingFailure(const std::function<int()>& run) {
  try {
    return run();
  } catch (const std::exception& e) {
    std::cerr << "z: " << e.what() << '\n';
  } catch (...) {
    std::cerr << "z: stopped by an unexpected failure\n";
  }
  return 1;
}

}  // namespace z::present
