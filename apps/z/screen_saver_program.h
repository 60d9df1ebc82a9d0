#pragma once
// The screen saver is a program of its own (z-saver), linked without the window's and the
// terminal's libraries, which it never uses, so that it holds little memory. z runs it in its
// own place: the same process, command line and environment, as the screen-saver daemon
// expects of the program it started.

namespace z {

// Replaces this process with the screen saver, given z's own arguments. Returns only when
// that cannot be done, after reporting why on standard error, with the exit status (1).
int becomeScreenSaver(char** argv);

}  // namespace z
