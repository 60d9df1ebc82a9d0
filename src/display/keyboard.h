#pragma once
// Keyboard reading by polling. Keys wait in the host's type-ahead buffer.
#include <string>

#include "display/host.h"
#include "display/screen.h"

namespace z {

// Character codes of the control keys the program and its backends read.
inline constexpr char kKeyBreak = 3;  // Ctrl-Break and Ctrl-C
inline constexpr char kKeyBackspace = 8;
inline constexpr char kKeyTab = 9;
inline constexpr char kKeyCtrlEnter = 10;
inline constexpr char kKeyEnter = 13;
inline constexpr char kKeyEscape = 27;

// Scan codes of the extended keys.
inline constexpr char kScanUp = 72;
inline constexpr char kScanDown = 80;
inline constexpr char kScanLeft = 75;
inline constexpr char kScanRight = 77;
inline constexpr char kScanHome = 71;
inline constexpr char kScanEnd = 79;
inline constexpr char kScanInsert = 82;
inline constexpr char kScanDelete = 83;
inline constexpr char kScanCtrlEnd = 117;
inline constexpr char kScanPageUp = 73;
inline constexpr char kScanPageDown = 81;
inline constexpr char kScanCtrlLeft = 115;
inline constexpr char kScanCtrlRight = 116;
inline constexpr char kScanCtrlHome = 119;
inline constexpr char kScanF1 = 59;  // F1..F10 are 59..68

inline std::string extendedKey(char scanCode) { return std::string{'\0', scanCode}; }

class Keyboard {
 public:
  Keyboard(Host& host, const Screen& screen) : host_(host), screen_(screen) {}
  // Never waits: "" when no key is waiting.
  std::string readKey() {
    host_.present(screen_);
    return host_.pollKey();
  }
  // One poll of a loop that only waits for a key.
  std::string readKeyWaiting() {
    host_.present(screen_);
    return host_.pollKeyWaiting();
  }
  // Polls until a key comes (the waiting loops of the screens and the frozen display).
  std::string waitForKey() {
    for (;;) {
      std::string key = readKeyWaiting();
      if (!key.empty()) return key;
    }
  }

 private:
  Host& host_;
  const Screen& screen_;
};

}  // namespace z
