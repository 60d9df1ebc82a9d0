/*
 * Takes one headless run from its options to its exit code. The key script and parameter file are
 * read first, then the program is built and the recorders that the chosen outputs need are
 * attached to its sound, screen and step count. During the run they collect sounds, drawing calls
 * and GIF frames. The writing step then combines those records with the end state, so everything
 * must be attached before the run starts.
 */
#include "z-render/render_run.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <utility>

#include "files/bounded_read.h"
#include "files/picture_file.h"
#include "fine/svg_picture.h"
#include "model/program.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/screen_image.h"
#include "platform/headless/sound_log.h"
#include "present/text_screen_dump.h"
#include "z-render/generation_log.h"
#include "z-render/headless_run.h"
#include "z-render/output_writer.h"
#include "z-render/run_gif.h"
#include "z-render/run_picture.h"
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

// Both numbers are padded to 16 hex digits, so the line has a fixed 51 characters and fits the
// 64-byte buffer with its terminator.
void printDigest(const VideoBuffer& video, const std::string& state, std::ostream& out) {
  const auto* stateBytes = reinterpret_cast<const std::uint8_t*>(state.data());
  char line[64];
  std::snprintf(line, sizeof line, "digest pic %016llx state %016llx\n",
                static_cast<unsigned long long>(fingerprint(video)),
                static_cast<unsigned long long>(fingerprint({stateBytes, state.size()})));
  out << line;
}

// The drawing of a run as the outputs that follow it need it: the fine look's grid and the
// generations for the SVG.
class RunFollowers final : public DrawingFollower {
 public:
  // Accepts null so that the caller can pass an output that isn't wanted, such as the fine grid in
  // the exact look. The pointers aren't owned and must stay valid while the screen draws.
  void add(DrawingFollower* follower) {
    if (follower != nullptr) followers_.push_back(follower);
  }
  bool any() const { return !followers_.empty(); }
  void follow(const DrawCall& call) override {
    for (DrawingFollower* follower : followers_) follower->follow(call);
  }

 private:
  std::vector<DrawingFollower*> followers_;
};

// References to locals of runRender, good only for the length of the writeOutputs call. The GIF
// alone isn't const, because finishing it may still add a frame.
struct RunOutputs {
  const RunPicture& picture;
  std::optional<RunGif>& gif;
  const std::optional<GenerationLog>& generations;
};

int writeOutputs(const HeadlessRun& run, const SoundLog& soundLog, const RunOutputs& drawn,
                 std::ostream& out, std::ostream& err) {
  const Program& program = run.program;
  const RunOptions& options = run.options;
  const Screen& screen = program.display.screen;
  const VideoBuffer video = run.finalVideo();
  OutputWriter writer(out, err);
  writer.write(options.picFile, files::buildPictureFile(video));
  // The picture is built once for both outputs, so the PNG and the GIF's last frame agree. It is
  // enlarged here only for the PNG; the GIF file was given the scale when it was opened.
  if (options.pngFile || drawn.gif) {
    const pictures::ColorPicture picture = drawn.picture.picture();
    if (options.pngFile) {
      writer.writePng(options.pngFile, pictures::scaledPicture(picture, drawn.picture.scale()));
    }
    if (drawn.gif) writer.check(*options.gifFile, drawn.gif->finish(picture));
  }
  if (drawn.generations) {
    // As the picture outputs: the figures went with a switch to text mode.
    const std::vector<fine::Generation> shown = screen.mode() == kGraphicsMode
                                                    ? drawn.generations->onScreen()
                                                    : std::vector<fine::Generation>{};
    writer.write(options.svgFile,
                 fine::svgPicture(shown, fine::FineGeometry(options.size), screen.pixelColors()));
  }
  writer.write(options.stateFile, stateJson(program));
  writer.write(options.soundLogFile, soundLog.text());
  writer.write(options.textFile, present::textScreenDump(screen));
  if (options.digest) printDigest(video, stateJson(program, StateKeys::Digested), out);
  if (options.printPattern) out << run.patternCode() << "\n";
  // Failures are gathered up to here, so one output that can't be written doesn't keep the later
  // ones from being tried.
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
    // Stops before the run is built, so nothing is run or written when the parameter file can't be
    // read.
    if (!read.error.empty()) {
      err << "z-render: " << read.error << "\n";
      return kExitFileFailed;
    }
    parameterFile = std::move(read.bytes);
  }
  // Built before the recorders below, since the picture keeps a reference to this program's screen
  // and the generation log is built from its ring.
  HeadlessRun run(options, std::move(script));
  Program& program = run.program;
  SoundLog soundLog;
  if (options.soundLogFile) program.display.sound.setListener(&soundLog);
  RunPicture picture(options, program.display.screen);
  std::optional<GenerationLog> generations;
  if (options.svgFile) generations.emplace(program.ring);
  RunFollowers followers;
  followers.add(picture.fineGrid());
  followers.add(generations ? &*generations : nullptr);
  if (followers.any()) program.display.screen.setDrawingFollower(&followers);
  std::optional<RunGif> gif;
  if (options.gifFile) gif.emplace(options, picture, out);
  run.host.observeSteps([&gif, &generations](std::int64_t completed) {
    if (generations) generations->stepEnded();
    if (gif) gif->stepsCompleted(completed);
  });
  // Every way the run ends (the script's end, "e", Ctrl-Break) leads to the outputs.
  run.run(std::move(parameterFile));
  // The followers are destroyed before the run, so the screen must let go of them first.
  program.display.screen.setDrawingFollower(nullptr);
  return writeOutputs(run, soundLog, {picture, gif, generations}, out, err);
}

}  // namespace z::headless
