// How the whole pattern machine compares with merely storing the pixels it plots.
//
// A fixed mix of seeds runs headless for a fixed number of generation steps each. The same
// runs are repeated with the screen recording every pixel it stores; that trace is then
// replayed by a bare loop into a 16,384-byte packed buffer. The last line gives the ratio of
// the two times.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "display/video_layout.h"
#include "model/program.h"
#include "platform/headless/headless_host.h"
#include "shell/run.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::int64_t kStepsPerSeed = 20000;
constexpr int kSeeds = 16;
constexpr int kRepeats = 5;

// Runs one seed; with a trace, every stored pixel is recorded.
void runSeed(z::i16 seed, std::vector<z::PixelWrite>* trace) {
  z::headless::HeadlessHost host(
      {}, z::headless::SimulatedClock(12 * 3600, z::headless::StepRate{1000, 0}), kStepsPerSeed);
  z::Program program(host, std::filesystem::temp_directory_path());
  program.display.screen.setPixelTrace(trace);
  z::runUntilEnd(program, {.seed = seed});
  benchmark::DoNotOptimize(program.display.screen.videoBuffer().data());
}

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

double timeEngine() {
  double best = 1e30;
  for (int r = 0; r < kRepeats; ++r) {
    const auto start = Clock::now();
    for (int s = 0; s < kSeeds; ++s) runSeed(static_cast<z::i16>(s * 1237), nullptr);
    best = std::min(best, secondsSince(start));
  }
  return best;
}

double timeReplay(const std::vector<z::PixelWrite>& trace) {
  double best = 1e30;
  for (int r = 0; r < kRepeats; ++r) {
    std::array<std::uint8_t, z::kVideoBufferSize> buffer{};
    const auto start = Clock::now();
    for (const z::PixelWrite& w : trace) {
      std::uint8_t& byte = buffer[z::videoByteOffset(w.x, w.y)];
      const int shift = z::videoBitShift(w.x);
      byte = static_cast<std::uint8_t>((byte & ~(3 << shift)) | (w.color << shift));
    }
    benchmark::DoNotOptimize(buffer.data());
    benchmark::ClobberMemory();
    best = std::min(best, secondsSince(start));
  }
  return best;
}

}  // namespace

int main() {
  std::vector<z::PixelWrite> trace;
  for (int s = 0; s < kSeeds; ++s) runSeed(static_cast<z::i16>(s * 1237), &trace);
  const double engineSeconds = timeEngine();
  const double replaySeconds = timeReplay(trace);
  const double steps = static_cast<double>(kStepsPerSeed) * kSeeds;
  const double pixels = static_cast<double>(trace.size());
  std::printf("seeds: %d x %lld generation steps, %.0f pixels plotted\n", kSeeds,
              static_cast<long long>(kStepsPerSeed), pixels);
  std::printf("generation steps per second: %.0f\n", steps / engineSeconds);
  std::printf("pixels plotted per second: %.0f\n", pixels / engineSeconds);
  std::printf("replay pixels per second: %.0f\n", pixels / replaySeconds);
  std::printf("engine/replay time ratio: %.2f\n", engineSeconds / replaySeconds);
  return 0;
}
