#pragma once
// The speeds the page offers in its speed control: the window's ladder (the rates its
// slower and faster keys step through), the speed the run has when that is off the ladder,
// and, last, the unpaced run.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace z::web {

// From the slowest up; an empty entry is the unpaced run.
std::vector<std::optional<int>> speedChoices(std::optional<int> current);

// "15,18,30,...,max": as the page reads the choices (each a value of ?speed=).
std::string speedChoicesText(const std::vector<std::optional<int>>& choices);

// A choice the page sends back, read as ?speed= is ("250", "max", "period").
struct SpeedChoice {
  bool understood = false;
  std::optional<int> speed;  // empty: unpaced
};
SpeedChoice readSpeedChoice(std::string_view text);

}  // namespace z::web
