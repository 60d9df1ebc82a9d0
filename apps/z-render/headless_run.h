#pragma once
// One headless run's machine and program, made as the options say: the scripted keys, the
// simulated clock (a pattern code's run keeps the clock of the run it came from) and the
// drives.
#include <filesystem>
#include <optional>
#include <vector>

#include "model/program.h"
#include "platform/headless/headless_host.h"
#include "platform/pictures/color_picture.h"
#include "z-render/render_options.h"

namespace z::headless {

// The key script of the file; throws UsageError naming the file for a bad or unreadable one.
std::vector<ScriptedKey> loadKeyScript(const std::filesystem::path& file);

struct HeadlessRun {
  HeadlessRun(const RunOptions& options, std::vector<ScriptedKey> script);
  HeadlessRun(const HeadlessRun&) = delete;
  HeadlessRun& operator=(const HeadlessRun&) = delete;

  // Start-up and the main loop until the run ends, whichever way it ends.
  void run(std::optional<std::vector<std::uint8_t>> parameterFile = std::nullopt);
  // The screen at the end: empty when the run ended in text mode, whose switch lost it.
  pictures::VideoBuffer finalVideo() const;
  pictures::ColorPicture finalPicture() const;
  // The code of the pattern on screen, with the clock reading its first step made.
  std::string patternCode() const;

  const RunOptions& options;
  HeadlessHost host;
  Program program;
};

}  // namespace z::headless
