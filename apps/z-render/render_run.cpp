#include "z-render/render_run.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <utility>

#include "files/bounded_read.h"
#include "files/picture_file.h"
#include "model/program.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/screen_image.h"
#include "platform/headless/sound_log.h"
#include "platform/headless/text_screen_dump.h"
#include "z-render/headless_run.h"
#include "z-render/output_writer.h"
#include "z-render/run_gif.h"
#include "z-render/state_json.h"

namespace z::headless {
namespace {

// A saved parameter set is under 1 KiB; anything near this bound is no parameter file.
constexpr std::size_t kMaxParameterFileSize = std::size_t{1024} * 1024;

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

int writeOutputs(const HeadlessRun& run, const SoundLog& soundLog, std::optional<RunGif>& gif,
                 std::ostream& out, std::ostream& err) {
  const Program& program = run.program;
  const RunOptions& options = run.options;
  const Screen& screen = program.display.screen;
  const VideoBuffer video = run.finalVideo();
  const pictures::ColorPicture picture = run.finalPicture();
  OutputWriter writer(out, err);
  writer.write(options.picFile, files::buildPictureFile(video));
  if (options.pngFile) {
    writer.writePng(options.pngFile, pictures::scaledPicture(picture, options.pixelScale));
  }
  if (gif) writer.check(*options.gifFile, gif->finish(picture));
  writer.write(options.stateFile, stateJson(program));
  writer.write(options.soundLogFile, soundLog.text());
  writer.write(options.textFile, textScreenDump(screen));
  if (options.digest) printDigest(video, stateJson(program, StateKeys::Digested), out);
  if (options.printPattern) out << run.patternCode() << "\n";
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
  HeadlessRun run(options, std::move(script));
  Program& program = run.program;
  SoundLog soundLog;
  if (options.soundLogFile) program.display.sound.setListener(&soundLog);
  std::optional<RunGif> gif;
  if (options.gifFile) {
    gif.emplace(options, program.display.screen, out);
    run.host.observeSteps([&gif](std::int64_t completed) { gif->stepsCompleted(completed); });
  }
  // Every way the run ends (the script's end, "e", Ctrl-Break) leads to the outputs.
  run.run(std::move(parameterFile));
  return writeOutputs(run, soundLog, gif, out, err);
}

}  // namespace z::headless
