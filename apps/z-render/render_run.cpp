#include "z-render/render_run.h"

#include <cstdint>
#include <cstdio>
#include <span>
#include <utility>

#include "display/text_excerpt.h"
#include "files/bounded_read.h"
#include "files/picture_file.h"
#include "model/program.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/screen_image.h"
#include "platform/headless/sound_log.h"
#include "platform/headless/text_screen_dump.h"
#include "shell/run.h"
#include "z-render/output_writer.h"
#include "z-render/state_json.h"

namespace z::headless {
namespace {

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

// The picture went with a switch to text mode: the graphics outputs then show an empty screen.
VideoBuffer finalVideoBuffer(const Screen& screen) {
  return screen.mode() == kGraphicsMode ? screen.videoBuffer() : VideoBuffer{};
}

// FNV-1a, 64 bits: a short fingerprint that two identical runs share.
std::uint64_t fingerprint(std::span<const std::uint8_t> bytes) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const std::uint8_t b : bytes) hash = (hash ^ b) * 1099511628211ull;
  return hash;
}

void printDigest(const VideoBuffer& video, const std::string& state, std::ostream& out) {
  const auto* stateBytes = reinterpret_cast<const std::uint8_t*>(state.data());
  char line[64];
  std::snprintf(line, sizeof line, "digest pic %016llx state %016llx\n",
                static_cast<unsigned long long>(fingerprint(video)),
                static_cast<unsigned long long>(fingerprint({stateBytes, state.size()})));
  out << line;
}

int writeOutputs(const Program& program, const SoundLog& soundLog, const RunOptions& options,
                 std::ostream& out, std::ostream& err) {
  const Screen& screen = program.display.screen;
  const VideoBuffer video = finalVideoBuffer(screen);
  OutputWriter writer(out, err);
  writer.write(options.picFile, files::buildPictureFile(video));
  if (options.pngFile) writer.writePng(options.pngFile, rgbImage(video, screen.pixelColors()));
  writer.write(options.stateFile, stateJson(program));
  writer.write(options.soundLogFile, soundLog.text());
  writer.write(options.textFile, textScreenDump(screen));
  if (options.digest) printDigest(video, stateJson(program), out);
  return writer.failed() ? kExitFileFailed : kExitOk;
}

}  // namespace

int runRender(const RunOptions& options, std::ostream& out, std::ostream& err) {
  std::vector<ScriptedKey> script;
  if (options.keysFile) script = loadKeyScript(*options.keysFile);
  HeadlessHost host(std::move(script),
                    SimulatedClock(options.startSecondOfDay, options.stepsPerSecond),
                    options.steps);
  Program program(host, options.drives);
  SoundLog soundLog;
  if (options.soundLogFile) program.display.sound.setListener(&soundLog);
  // Every way the run ends (the script's end, "e", Ctrl-Break) leads to the outputs.
  runUntilEnd(program, {.seed = options.seed});
  return writeOutputs(program, soundLog, options, out, err);
}

}  // namespace z::headless
