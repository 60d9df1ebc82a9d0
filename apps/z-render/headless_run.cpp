/*
 * Builds a host and a program from the run options, drives them to the end, and reads the final
 * screen or pattern code back out of them. The results are meaningful only after run() has
 * returned.
 */
#include "z-render/headless_run.h"

#include <utility>

#include "display/text_excerpt.h"
#include "files/bounded_read.h"
#include "shell/run.h"

namespace z::headless {

namespace {

SimulatedClock startClock(const RunOptions& options) {
  if (options.pattern) {
    return SimulatedClock::startingAt(options.pattern->firstStepMillisecond,
                                      options.stepsPerSecond);
  }
  return SimulatedClock(options.startSecondOfDay, options.stepsPerSecond);
}

}  // namespace

// Read failures and parse failures both become UsageError, so the caller handles one type for a
// bad key file.
std::vector<ScriptedKey> loadKeyScript(const std::filesystem::path& file) {
  const files::BoundedRead read = files::readBoundedFile(file, kKeyScriptMaxBytes, "the key file");
  if (!read.error.empty()) throw UsageError(read.error);
  try {
    return parseKeyScript({reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size()});
  } catch (const KeyScriptError& e) {
    throw UsageError("key file " + textExcerpt(file.native(), kNameExcerptLength) + ", " +
                     e.what());
  }
}

// Only a reference to the options is kept, so they must outlive the run. The host is declared
// before the program and so is built first, as the program is handed it.
HeadlessRun::HeadlessRun(const RunOptions& runOptions, std::vector<ScriptedKey> script)
    : options(runOptions),
      host(std::move(script), startClock(runOptions), runOptions.steps),
      program(host, runOptions.drives) {}

void HeadlessRun::run(std::optional<std::vector<std::uint8_t>> parameterFile) {
  runUntilEnd(program, {.seed = options.seed,
                        .parameterFile = std::move(parameterFile),
                        .pattern = options.pattern});
}

pictures::VideoBuffer HeadlessRun::finalVideo() const {
  const Screen& screen = program.display.screen;
  // Outside graphics mode an empty buffer stands in, so finalPicture still has something to
  // colour.
  return screen.mode() == kGraphicsMode ? screen.videoBuffer() : pictures::VideoBuffer{};
}

pictures::ColorPicture HeadlessRun::finalPicture() const {
  return pictures::screenPicture(finalVideo(), program.display.screen.pixelColors());
}

std::string HeadlessRun::patternCode() const {
  const PatternBeginning& began = program.patternBeginning;
  // The step number is turned into a clock reading, the same kind of value startClock takes from a
  // code to start its clock.
  return encodePatternCode({began, host.clock().millisecondOfStep(began.firstStep)});
}

}  // namespace z::headless
