#include "z-render/render_run.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <utility>

#include "display/text_excerpt.h"
#include "files/bounded_read.h"
#include "files/picture_file.h"
#include "model/program.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/screen_image.h"
#include "platform/headless/sound_log.h"
#include "present/text_screen_dump.h"
#include "shell/run.h"
#include "z-render/output_writer.h"
#include "z-render/run_gif.h"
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

// A saved parameter set is under 1 KiB; anything near this bound is no parameter file.
constexpr std::size_t kMaxParameterFileSize = std::size_t{1024} * 1024;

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

int writeOutputs(const Program& program, const SoundLog& soundLog, std::optional<RunGif>& gif,
                 const RunOptions& options, std::ostream& out, std::ostream& err) {
  const Screen& screen = program.display.screen;
  const VideoBuffer video = finalVideoBuffer(screen);
  const pictures::ColorPicture picture = pictures::screenPicture(video, screen.pixelColors());
  OutputWriter writer(out, err);
  writer.write(options.picFile, files::buildPictureFile(video));
  if (options.pngFile) {
    writer.writePng(options.pngFile, pictures::scaledPicture(picture, options.pixelScale));
  }
  if (gif) writer.check(*options.gifFile, gif->finish(picture));
  writer.write(options.stateFile, stateJson(program));
  writer.write(options.soundLogFile, soundLog.text());
  writer.write(options.textFile, present::textScreenDump(screen));
  if (options.digest) printDigest(video, stateJson(program), out);
  return writer.failed() ? kExitFileFailed : kExitOk;
}

}  // namespace

int runRender(const RunOptions& options, std::ostream& out, std::ostream& err) {
  std::vector<ScriptedKey> script;
  if (options.keysFile) script = loadKeyScript(*options.keysFile);
  std::optional<std::vector<std::uint8_t>> parameterFile;
  if (options.prmFile) {
    files::BoundedRead read =
        files::readBoundedFile(*options.prmFile, kMaxParameterFileSize, "the parameter file");
    if (!read.error.empty()) {
      err << "z-render: " << read.error << "\n";
      return kExitFileFailed;
    }
    parameterFile = std::move(read.bytes);
  }
  HeadlessHost host(std::move(script),
                    SimulatedClock(options.startSecondOfDay, options.stepsPerSecond),
                    options.steps);
  Program program(host, options.drives);
  SoundLog soundLog;
  if (options.soundLogFile) program.display.sound.setListener(&soundLog);
  std::optional<RunGif> gif;
  if (options.gifFile) {
    gif.emplace(options, program.display.screen, out);
    host.observeSteps([&gif](std::int64_t completed) { gif->stepsCompleted(completed); });
  }
  // Every way the run ends (the script's end, "e", Ctrl-Break) leads to the outputs.
  runUntilEnd(program, {.seed = options.seed, .parameterFile = std::move(parameterFile)});
  return writeOutputs(program, soundLog, gif, options, out, err);
}

}  // namespace z::headless
