#pragma once
// The window's title: "Z", with the paced speed ("Z — 250 steps/s"), or for a moment a
// notice such as where a screenshot went.
#include <optional>
#include <string>
#include <string_view>

namespace z::present {

// `recording`: a GIF is being recorded (Ctrl+F6).
std::string windowTitle(std::optional<int> speed, std::string_view notice, bool recording = false);

}  // namespace z::present
