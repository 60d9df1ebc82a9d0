/*
 * Builds the window's title from the program's name and at most one addition: a notice goes before
 * the speed, as in "Z — 18 steps/s".
 */
#include "platform/sdl/window_title.h"

namespace z::sdl {
namespace {

constexpr char kName[] = "Z";
constexpr char kSeparator[] = " \u2014 ";

}  // namespace

std::string windowTitle(std::optional<int> speed, std::string_view notice) {
  if (!notice.empty()) return std::string(kName) + kSeparator + std::string(notice);
  if (speed) return std::string(kName) + kSeparator + std::to_string(*speed) + " steps/s";
  return kName;
}

}  // namespace z::sdl
