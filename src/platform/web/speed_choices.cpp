/*
 * Builds the speed list for the page, writes it as comma-separated text and reads one choice back
 * through the command line's own speed parser, so a choice means what --speed means.
 */
#include "platform/web/speed_choices.h"

#include <algorithm>

#include "platform/cli/command_line.h"
#include "platform/cli/desktop_command_line.h"
#include "present/step_pacer.h"

namespace z::web {

std::vector<std::optional<int>> speedChoices(std::optional<int> current) {
  std::vector<int> rates;
  // The ladder as the window's keys walk it, from below its first rung to the unpaced run.
  for (std::optional<int> rate = present::fasterSpeed(1); rate;
       rate = present::fasterSpeed(*rate)) {
    rates.push_back(*rate);
  }
  // An off-ladder speed goes in before the first larger rung, keeping the list sorted without
  // duplicates: 20 lands between 18 and 30.
  if (current && std::find(rates.begin(), rates.end(), *current) == rates.end()) {
    rates.insert(std::upper_bound(rates.begin(), rates.end(), *current), *current);
  }
  std::vector<std::optional<int>> choices(rates.begin(), rates.end());
  choices.emplace_back();
  return choices;
}

std::string speedChoicesText(const std::vector<std::optional<int>>& choices) {
  std::string text;
  for (const std::optional<int>& choice : choices) {
    if (!text.empty()) text += ',';
    text += choice ? std::to_string(*choice) : "max";
  }
  return text;
}

SpeedChoice readSpeedChoice(std::string_view text) {
  try {
    return {true, cli::parseSpeed("--speed", text)};
  } catch (const cli::UsageError&) {
    // `understood` stays false, which tells refused text from "max", whose speed is empty too.
    return {};
  }
}

}  // namespace z::web
