// How the whole pattern machine compares with the bare work of its drawing.
//
// A fixed mix of seeds runs headless for a fixed number of generation steps each. The same
// runs are repeated with the screen recording every pixel it stores and every drawing call
// it makes. Two limits are timed against the engine:
// - the pixel replay stores the recorded pixels with a bare loop into a 16,384-byte packed
//   buffer: it bounds the pixel stores alone, with no line stepping;
// - the line replay redraws the recorded lines, boxes, circles and pixels with bare loops
//   into a 16,000-byte buffer of 80-byte rows: it bounds the drawing call by call, stepping
//   included (the engine traces some lines together with their mirror images, which a
//   replay of single calls cannot).
// The line replay is checked to leave each seed's picture exactly as the engine left it.
// The engine is timed once more with its drawing calls storing nothing: its own work besides
// the drawing, against the line replay.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "display/video_layout.h"
#include "line_replay.h"
#include "model/program.h"
#include "platform/headless/headless_host.h"
#include "shell/run.h"

namespace {

using Clock = std::chrono::steady_clock;
using VideoBuffer = std::array<std::uint8_t, z::kVideoBufferSize>;

constexpr std::int64_t kStepsPerSeed = 20000;
constexpr int kSeeds = 16;
constexpr int kRepeats = 7;

z::i16 benchSeed(int s) { return static_cast<z::i16>(s * 1237); }

// Runs one seed and gives its final picture; with a trace, everything drawn is recorded.
VideoBuffer runSeed(z::i16 seed, z::DrawingTrace* trace, bool storesSkipped = false) {
  z::headless::HeadlessHost host(
      {}, z::headless::SimulatedClock(12 * 3600, z::headless::StepRate{1000, 0}), kStepsPerSeed);
  z::Program program(host, std::filesystem::temp_directory_path());
  program.display.screen.setDrawingTrace(trace);
  program.display.screen.setStoresSkipped(storesSkipped);
  z::runUntilEnd(program, {.seed = seed});
  benchmark::DoNotOptimize(program.display.screen.videoBuffer().data());
  return program.display.screen.videoBuffer();
}

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The time of one run of `work`.
template <typename Work>
double timed(Work work) {
  const auto start = Clock::now();
  work();
  return secondsSince(start);
}

void runEngine(bool storesSkipped) {
  for (int s = 0; s < kSeeds; ++s) runSeed(benchSeed(s), nullptr, storesSkipped);
}

void replayPixels(const std::vector<z::PixelWrite>& pixels, VideoBuffer& buffer) {
  for (const z::PixelWrite& w : pixels) {
    std::uint8_t& byte = buffer[z::videoByteOffset(w.x, w.y)];
    const int shift = z::videoBitShift(w.x);
    byte = static_cast<std::uint8_t>((byte & ~(3 << shift)) | (w.color << shift));
  }
  benchmark::DoNotOptimize(buffer.data());
  benchmark::ClobberMemory();
}

void replayLines(const std::vector<z::DrawCall>& calls, z::bench::RowBuffer& buffer) {
  z::bench::replayCalls(calls.data(), calls.data() + calls.size(), buffer);
  benchmark::DoNotOptimize(buffer.data());
  benchmark::ClobberMemory();
}

// The engine's picture in rows of 80 bytes.
z::bench::RowBuffer inRows(const VideoBuffer& video) {
  z::bench::RowBuffer rows{};
  for (int y = 0; y < z::kScreenHeight; ++y) {
    std::memcpy(rows.data() + static_cast<std::size_t>(y) * z::bench::kRowBytes,
                video.data() + z::videoByteOffset(0, y), z::bench::kRowBytes);
  }
  return rows;
}

[[noreturn]] void fail(const char* what, int seed) {
  std::fprintf(stderr, "z-bench: %s for seed %d\n", what, seed);
  std::exit(1);
}

}  // namespace

int main() {
  // The traced runs, with each seed's calls replayed at once and checked against its picture,
  // and against the same seed run without recording (the drawing's fast paths).
  z::DrawingTrace trace;
  std::size_t seedStart = 0;
  for (int s = 0; s < kSeeds; ++s) {
    const VideoBuffer traced = runSeed(benchSeed(s), &trace);
    if (runSeed(benchSeed(s), nullptr) != traced) fail("unrecorded drawing differs", s);
    z::bench::RowBuffer replayed{};
    z::bench::replayCalls(trace.calls.data() + seedStart, trace.calls.data() + trace.calls.size(),
                          replayed);
    if (replayed != inRows(traced)) fail("the line replay's picture differs", s);
    seedStart = trace.calls.size();
  }
  // The timings take turns, so that a change in the machine's load between them weighs on
  // all alike; each keeps its best.
  double engineSeconds = 1e30;
  double withoutStoresSeconds = 1e30;
  double replaySeconds = 1e30;
  double lineReplaySeconds = 1e30;
  VideoBuffer pixelBuffer{};
  z::bench::RowBuffer lineBuffer{};
  for (int r = 0; r < kRepeats; ++r) {
    engineSeconds = std::min(engineSeconds, timed([] { runEngine(false); }));
    withoutStoresSeconds = std::min(withoutStoresSeconds, timed([] { runEngine(true); }));
    replaySeconds =
        std::min(replaySeconds, timed([&] { replayPixels(trace.pixels, pixelBuffer); }));
    lineReplaySeconds =
        std::min(lineReplaySeconds, timed([&] { replayLines(trace.calls, lineBuffer); }));
  }
  const double steps = static_cast<double>(kStepsPerSeed) * kSeeds;
  const double pixels = static_cast<double>(trace.pixels.size());
  std::printf("seeds: %d x %lld generation steps, %.0f pixels plotted in %zu drawing calls\n",
              kSeeds, static_cast<long long>(kStepsPerSeed), pixels, trace.calls.size());
  std::printf("generation steps per second: %.0f\n", steps / engineSeconds);
  std::printf("pixels plotted per second: %.0f\n", pixels / engineSeconds);
  std::printf("replay pixels per second: %.0f\n", pixels / replaySeconds);
  std::printf("line-replay pixels per second: %.0f\n", pixels / lineReplaySeconds);
  std::printf("engine/replay time ratio: %.2f\n", engineSeconds / replaySeconds);
  std::printf("engine/line-replay time ratio: %.2f\n", engineSeconds / lineReplaySeconds);
  std::printf("engine-without-stores/line-replay time ratio: %.2f\n",
              withoutStoresSeconds / lineReplaySeconds);
  return 0;
}
