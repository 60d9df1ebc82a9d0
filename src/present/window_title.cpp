/*
 * Composes the window's title from its present state, with a notice taking the place of everything
 * else.
 */
#include "present/window_title.h"

namespace z::present {
namespace {

constexpr char kName[] = "Z";
constexpr char kSeparator[] = " \u2014 ";

}  // namespace

std::string windowTitle(std::optional<int> speed, std::string_view notice, bool recording) {
  if (!notice.empty()) return std::string(kName) + kSeparator + std::string(notice);
  // Parts follow in fixed order, as in "Z — recording — 250 steps/s".
  std::string title = kName;
  if (recording) title += std::string(kSeparator) + "recording";
  if (speed) title += std::string(kSeparator) + std::to_string(*speed) + " steps/s";
  return title;
}

}  // namespace z::present
