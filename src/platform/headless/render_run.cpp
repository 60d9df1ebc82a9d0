/*
 * Runs the program without a display, driven by a key script, and then writes the results the
 * options ask for. runRender builds the host and the program, hooks up the sound log and the GIF,
 * and runs until the main loop returns or ProgramEnd is thrown. Most results are read from the
 * screen and state as they stand at the end, but the sound log and GIF also collect during the
 * run, so their hooks go in before startUp. An unreadable key file surfaces as UsageError, an
 * unreadable parameter file as an exit code.
 */
#include "platform/headless/render_run.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <optional>
#include <span>
#include <sstream>
#include <utility>

#include "display/program_end.h"
#include "files/files.h"
#include "files/picture_file.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/output_writer.h"
#include "platform/headless/run_gif.h"
#include "platform/headless/screen_image.h"
#include "platform/headless/sound_log.h"
#include "platform/headless/state_json.h"
#include "platform/headless/text_screen_dump.h"
#include "shell/main_loop.h"
#include "shell/program.h"
#include "shell/startup.h"

namespace z::headless {
namespace {

std::vector<ScriptedKey> loadKeyScript(const std::filesystem::path& file) {
  const auto unreadable = [&] { return UsageError("cannot read the key file " + file.string()); };
  std::error_code error;
  // A directory can open as a stream on some systems, so it is refused first. This overload does
  // not throw; a path it cannot examine goes on to the open below.
  if (std::filesystem::is_directory(file, error)) throw unreadable();
  std::ifstream in(file, std::ios::binary);
  if (!in) throw unreadable();
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) throw unreadable();
  try {
    return parseKeyScript(text.str());
  } catch (const KeyScriptError& e) {
    throw UsageError("key file " + file.string() + ", " + e.what());
  }
}

// The picture went with a switch to text mode: the graphics outputs then show an empty screen.
VideoBuffer finalVideoBuffer(const Screen& screen) {
  return screen.mode() == kGraphicsMode ? screen.videoBuffer() : VideoBuffer{};
}

// FNV-1a, 64 bits: a short fingerprint that two identical runs share.
std::uint64_t fingerprint(std::span<const std::uint8_t> bytes) {
  // Unsigned overflow wraps modulo 2^64, as the hash needs. Empty input returns this starting
  // value.
  std::uint64_t hash = 14695981039346656037ull;
  for (const std::uint8_t b : bytes) hash = (hash ^ b) * 1099511628211ull;
  return hash;
}

void printDigest(const VideoBuffer& video, const std::string& state, std::ostream& out) {
  const auto* stateBytes = reinterpret_cast<const std::uint8_t*>(state.data());
  // Each %016llx gives 16 digits, so the line is 51 characters plus the terminating zero.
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
  // The GIF takes the unscaled picture, since RunGif hands the pixel scale to its own file. gif is
  // set only when options.gifFile is.
  if (gif) writer.check(*options.gifFile, gif->finish(picture));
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
  std::optional<RunGif> gif;
  if (options.gifFile) {
    gif.emplace(options, program.display.screen, out);
    // The callback refers to the local gif, so the host may run steps only while this function is
    // active.
    host.observeSteps([&gif](std::int64_t completed) { gif->stepsCompleted(completed); });
  }
  try {
    // Inside the try, so that a ProgramEnd thrown as early as startUp still leads to the outputs.
    startUp(program, {.seed = options.seed});
    if (options.prmFile) {
      if (const std::error_code error = restoreParametersFromPath(program, *options.prmFile)) {
        err << "z-render: cannot read the parameter file " << options.prmFile->string() << ": "
            << error.message() << "\n";
        // Leaves before writeOutputs, so none of the end-of-run outputs are written.
        return kExitFileFailed;
      }
    }
    runMainLoop(program);
  } catch (const ProgramEnd&) {
    // Every way the run ends (the script's end, "e", Ctrl-Break) leads to the outputs.
  }
  return writeOutputs(program, soundLog, gif, options, out, err);
}

}  // namespace z::headless
