#include "z-render/render_run.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <span>
#include <sstream>
#include <utility>

#include "files/file_system.h"
#include "files/picture_file.h"
#include "model/program.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/screen_image.h"
#include "platform/headless/sound_log.h"
#include "platform/headless/text_screen_dump.h"
#include "shell/run.h"
#include "z-render/output_writer.h"
#include "z-render/run_gif.h"
#include "z-render/state_json.h"

namespace z::headless {
namespace {

std::vector<ScriptedKey> loadKeyScript(const std::filesystem::path& file) {
  const auto unreadable = [&] { return UsageError("cannot read the key file " + file.string()); };
  std::error_code error;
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

// A saved parameter set is under 1 KiB; anything near this bound is no parameter file.
constexpr std::size_t kMaxParameterFileSize = std::size_t{1024} * 1024;

// The whole file, when it is a plain file no longer than the bound; otherwise empty with why.
std::vector<std::uint8_t> loadParameterFile(const std::filesystem::path& file,
                                            std::error_code& error) {
  const std::unique_ptr<files::InputFile> input =
      files::hostFileSystem().openForReading(file, error);
  if (!input) return {};
  std::vector<std::uint8_t> bytes;
  std::array<std::uint8_t, 4096> buffer{};
  while (const std::size_t n = input->read(buffer, error)) {
    bytes.insert(bytes.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(n));
    if (bytes.size() > kMaxParameterFileSize) {
      error = std::make_error_code(std::errc::file_too_large);
      return {};
    }
  }
  return bytes;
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
  writer.write(options.textFile, textScreenDump(screen));
  if (options.digest) printDigest(video, stateJson(program), out);
  return writer.failed() ? kExitFileFailed : kExitOk;
}

}  // namespace

int runRender(const RunOptions& options, std::ostream& out, std::ostream& err) {
  std::vector<ScriptedKey> script;
  if (options.keysFile) script = loadKeyScript(*options.keysFile);
  std::optional<std::vector<std::uint8_t>> parameterFile;
  if (options.prmFile) {
    std::error_code error;
    parameterFile = loadParameterFile(*options.prmFile, error);
    if (error) {
      err << "z-render: cannot read the parameter file " << options.prmFile->string() << ": "
          << error.message() << "\n";
      return kExitFileFailed;
    }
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
