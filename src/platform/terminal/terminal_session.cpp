#include "platform/terminal/terminal_session.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "display/screen.h"

namespace z::terminal {
namespace {

// The signals that end a program, those of a library's abort and of a crash included.
constexpr std::array<int, 9> kEndingSignals{SIGINT,  SIGTERM, SIGHUP, SIGQUIT, SIGABRT,
                                            SIGSEGV, SIGBUS,  SIGFPE, SIGILL};
// The terminal's title is kept on its title stack, for z sets its own.
constexpr char kEnterAlternateScreen[] = "\x1b[22;0t\x1b[?1049h\x1b[2J";
// An image cut off by a signal is ended first (a string terminator, which the terminal
// ignores where no image is open), so that the terminal reads the rest as commands: colours
// off, cursor shown, normal screen back, the title from before z.
constexpr char kRestoreScreen[] = "\x1b\\\x1b[0m\x1b[?25h\x1b[?1049l\x1b[23;0t";

// What the signal handler needs to put the terminal back; set while a session is open.
termios gSavedMode{};
volatile std::sig_atomic_t gModeChanged = 0;
volatile std::sig_atomic_t gScreenChanged = 0;
std::array<struct sigaction, kEndingSignals.size()> gPreviousActions{};
struct sigaction gPreviousResizeAction {};
volatile std::sig_atomic_t gResized = 0;

void writeAll(const char* text, std::size_t length) {
  while (length > 0) {
    const ssize_t n = ::write(STDOUT_FILENO, text, length);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    text += n;
    length -= static_cast<std::size_t>(n);
  }
}

// Async-signal-safe: only tcsetattr and write.
void restoreTerminal() {
  if (gScreenChanged != 0) writeAll(kRestoreScreen, sizeof kRestoreScreen - 1);
  if (gModeChanged != 0) tcsetattr(STDIN_FILENO, TCSAFLUSH, &gSavedMode);
  gScreenChanged = 0;
  gModeChanged = 0;
}

void onEndingSignal(int signal) {
  restoreTerminal();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void onResize(int) { gResized = 1; }

// A size the environment gives (COLUMNS, LINES) where the output is no terminal.
int sizeFromEnvironment(const char* name, int fallback) {
  const char* text = std::getenv(name);
  if (text == nullptr) return fallback;
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  return *end == '\0' && value > 0 && value <= 1000 ? static_cast<int>(value) : fallback;
}

void enterRawMode() {
  if (isatty(STDIN_FILENO) == 0 || tcgetattr(STDIN_FILENO, &gSavedMode) != 0) return;
  termios raw = gSavedMode;
  // Keys as they are pressed, not echoed; Ctrl-C arrives as the key it is (character 3).
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG | IEXTEN);
  raw.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR | BRKINT | ISTRIP);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  if (tcsetattr(STDIN_FILENO, TCSAFLUSH, &raw) == 0) gModeChanged = 1;
}

// Every screen is drawn by moving the cursor about; a terminal that cannot is refused before
// anything is sent to it.
void refuseTerminalWithoutCursor(const char* term) {
  constexpr char kNeeds[] = "the terminal must be able to move its cursor, and ";
  if (term == nullptr || *term == '\0') {
    throw std::runtime_error(std::string(kNeeds) + "TERM is not set to say it can");
  }
  if (std::string_view(term) == "dumb") {
    throw std::runtime_error(std::string(kNeeds) + "TERM=dumb says it cannot");
  }
}

}  // namespace

TerminalSession::TerminalSession() {
  refuseTerminalWithoutCursor(std::getenv("TERM"));
  for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
    struct sigaction action {};
    action.sa_handler = &onEndingSignal;
    sigemptyset(&action.sa_mask);
    sigaction(kEndingSignals[i], &action, &gPreviousActions[i]);
  }
  struct sigaction resize {};
  resize.sa_handler = &onResize;
  sigemptyset(&resize.sa_mask);
  resize.sa_flags = SA_RESTART;
  sigaction(SIGWINCH, &resize, &gPreviousResizeAction);
  enterRawMode();
  if (isatty(STDOUT_FILENO) != 0) {
    gScreenChanged = 1;
    writeAll(kEnterAlternateScreen, sizeof kEnterAlternateScreen - 1);
  }
}

TerminalSession::~TerminalSession() {
  restoreTerminal();
  for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
    sigaction(kEndingSignals[i], &gPreviousActions[i], nullptr);
  }
  sigaction(SIGWINCH, &gPreviousResizeAction, nullptr);
}

bool TerminalSession::takeResize() {
  const bool resized = gResized != 0;
  gResized = 0;
  return resized;
}

TerminalSize TerminalSession::size() const {
  winsize window{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &window) == 0 && window.ws_col > 0 && window.ws_row > 0) {
    return {window.ws_col, window.ws_row, window.ws_xpixel, window.ws_ypixel};
  }
  return {sizeFromEnvironment("COLUMNS", kTextColumns), sizeFromEnvironment("LINES", kTextRows)};
}

void TerminalSession::write(std::string_view text) { writeAll(text.data(), text.size()); }

std::optional<std::string> TerminalSession::read(std::chrono::milliseconds wait) {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  const int ready = ::poll(&input, 1, static_cast<int>(wait.count()));
  if (ready <= 0) return std::string{};
  if ((input.revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)) == 0) return std::string{};
  std::array<char, 256> bytes{};
  const ssize_t n = ::read(STDIN_FILENO, bytes.data(), bytes.size());
  if (n < 0 && (errno == EINTR || errno == EAGAIN)) return std::string{};
  if (n <= 0) return std::nullopt;
  return std::string(bytes.data(), static_cast<std::size_t>(n));
}

}  // namespace z::terminal
