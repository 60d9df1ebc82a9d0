#include "platform/cli/standard_streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

namespace z::cli {

void openClosedStandardStreams() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free number is the one just found closed.
    const int opened = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (opened >= 0 && opened != fd) {
      ::dup2(opened, fd);
      ::close(opened);
    }
  }
}

int finishStandardOutput(std::string_view program, int status) {
  // A run that failed has said why; an output it streamed here is among what it told.
  if (status != 0) return status;
  errno = 0;
  std::cout.flush();
  const bool flushed = std::fflush(stdout) == 0;
  const int why = errno;
  if (flushed && std::cout && std::ferror(stdout) == 0) return status;
  std::cerr << program
            << ": cannot write the standard output: " << std::strerror(why != 0 ? why : EIO)
            << '\n';
  return 1;
}

}  // namespace z::cli
