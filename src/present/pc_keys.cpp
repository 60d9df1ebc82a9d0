/*
 * Finds a key's scan code in a table or by counting from the first code of a run, then lets
 * extendedKey() make the string. Arguments are not range-checked, so callers must keep to the keys
 * each function covers.
 */
#include "present/pc_keys.h"

#include <array>

#include "display/keyboard.h"

namespace z::present {
namespace {

constexpr char kScanShiftTab = 15;
constexpr char kScanShiftF1 = 84;
constexpr char kScanCtrlF1 = 94;
constexpr char kScanAltF1 = 104;
constexpr char kScanCtrlPageDown = 118;
constexpr char kScanAltDigit1 = 120;  // Alt-1..Alt-9, Alt-0: 120..129
// 132 is above a signed char's 127, hence the cast; the bits stay the same.
constexpr char kScanCtrlPageUp = static_cast<char>(132);

struct NavigationCodes {
  char scan;
  char ctrlScan;  // 0: Ctrl makes no difference
};

// In the order of NavigationKey.
constexpr std::array<NavigationCodes, 10> kNavigationCodes{{
    {kScanUp, 0},
    {kScanDown, 0},
    {kScanLeft, kScanCtrlLeft},
    {kScanRight, kScanCtrlRight},
    {kScanHome, kScanCtrlHome},
    {kScanEnd, kScanCtrlEnd},
    {kScanPageUp, kScanCtrlPageUp},
    {kScanPageDown, kScanCtrlPageDown},
    {kScanInsert, 0},
    {kScanDelete, 0},
}};

// Scan codes of the letter keys a..z.
constexpr std::array<char, 26> kLetterScanCodes{30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                                49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

}  // namespace

std::string navigationKeyCode(NavigationKey key, bool ctrl) {
  // The enum value is the index, so the enum and the table must change together.
  const NavigationCodes& codes = kNavigationCodes[static_cast<std::size_t>(key)];
  return extendedKey(ctrl && codes.ctrlScan != 0 ? codes.ctrlScan : codes.scan);
}

std::string functionKeyCode(int number, bool shift, bool ctrl, bool alt) {
  const char first = alt ? kScanAltF1 : ctrl ? kScanCtrlF1 : shift ? kScanShiftF1 : kScanF1;
  // Numbers start at 1: Shift-F3 gives 84 + 3 - 1 = 86.
  return extendedKey(static_cast<char>(first + number - 1));
}

std::string backTabKeyCode() { return extendedKey(kScanShiftTab); }

std::string altKeyCode(char letterOrDigit) {
  if (letterOrDigit >= 'a' && letterOrDigit <= 'z') {
    return extendedKey(kLetterScanCodes[static_cast<std::size_t>(letterOrDigit - 'a')]);
  }
  // 0 follows 9 in the run, so '1' gives 120 and '0' gives 120 + 9 = 129.
  const int digitIndex = letterOrDigit == '0' ? 9 : letterOrDigit - '1';
  return extendedKey(static_cast<char>(kScanAltDigit1 + digitIndex));
}

}  // namespace z::present
