// A window for the screen-saver tests to hand to z, as a screen-saver daemon or a preview
// pane would: made and mapped here, never drawn into here. Prints its id, then holds the
// window until the test ends this program.
// Usage: z-test-window WIDTH HEIGHT X Y
#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: z-test-window WIDTH HEIGHT X Y\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "z-test-window: cannot open the display\n");
    return 1;
  }
  const auto number = [&](int i) { return static_cast<int>(std::strtol(argv[i], nullptr, 10)); };
  XSetWindowAttributes attributes{};
  attributes.background_pixmap = None;  // whatever z paints stays
  const Window window =
      XCreateWindow(display, DefaultRootWindow(display), number(3), number(4),
                    static_cast<unsigned>(number(1)), static_cast<unsigned>(number(2)), 0,
                    CopyFromParent, InputOutput, CopyFromParent, CWBackPixmap, &attributes);
  XStoreName(display, window, "z-test-window");
  XMapWindow(display, window);
  XSync(display, False);
  std::printf("0x%lx\n", window);
  std::fflush(stdout);
  for (;;) pause();
}
