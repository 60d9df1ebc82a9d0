// Pacing changes only when steps run: a paced run draws the same pictures, step for step,
// as an unpaced one with the same seed and keys.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "display/program_end.h"
#include "model/program.h"
#include "present/desktop_host.h"
#include "shell/main_loop.h"
#include "shell/startup.h"

namespace z::present {
namespace {

constexpr std::int64_t kSteps = 1500;

cli::DesktopOptions pacedOptions(std::optional<int> speed) {
  cli::DesktopOptions options;
  options.speed = speed;
  options.mute = true;
  return options;
}

// The desktop host's pacing and clock, with keys given by step and no window.
class PacedHost final : public DesktopHost {
 public:
  PacedHost(std::optional<int> speed, std::map<std::int64_t, std::string> keys)
      : DesktopHost(pacedOptions(speed), std::make_unique<Silence>()), keys_(std::move(keys)) {}

  std::string pollKey() override {
    const auto key = keys_.find(stepsCompleted());
    if (key == keys_.end()) return {};
    std::string k = key->second;
    keys_.erase(key);
    return k;
  }
  std::string pollKeyWaiting() override { return pollKey(); }
  void present(const Screen& screen) override { screen_ = &screen; }
  bool probeColorDisplay() override { return true; }
  void generationStepsCompleted(std::int64_t completed) override {
    DesktopHost::generationStepsCompleted(completed);
    if (screen_ != nullptr) pictures.push_back(fingerprint(screen_->videoBuffer()));
    if (completed == kSteps) throw ProgramEnd{ProgramEnd::Reason::RunComplete};
  }

  std::vector<std::uint64_t> pictures;

 private:
  static std::uint64_t fingerprint(std::span<const std::uint8_t> bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const std::uint8_t b : bytes) hash = (hash ^ b) * 1099511628211ull;
    return hash;
  }

  std::map<std::int64_t, std::string> keys_;
  const Screen* screen_ = nullptr;
};

std::vector<std::uint64_t> picturesOfRun(std::optional<int> speed) {
  // A new pattern, a cleared screen, another palette and kept generations along the way.
  PacedHost host(speed, {{200, " "}, {500, "c"}, {700, "p"}, {900, "k"}, {1200, " "}});
  Program program(host, ".");
  try {
    startUp(program, {.seed = i16{5}});
    runMainLoop(program);
  } catch (const ProgramEnd&) {
  }
  EXPECT_EQ(program.stepsRun, kSteps);
  return host.pictures;
}

TEST(PacedRun, DrawsTheSamePicturesStepForStepAsAnUnpacedOne) {
  const std::vector<std::uint64_t> unpaced = picturesOfRun(std::nullopt);
  const auto start = std::chrono::steady_clock::now();
  const std::vector<std::uint64_t> paced = picturesOfRun(20000);
  const auto took = std::chrono::steady_clock::now() - start;
  ASSERT_GE(unpaced.size(), static_cast<std::size_t>(kSteps - 1));
  EXPECT_EQ(paced, unpaced);
  // It was paced: no faster than the schedule allows.
  EXPECT_GE(took, std::chrono::microseconds{(kSteps - 1) * 1'000'000 / 20000});
}

}  // namespace
}  // namespace z::present
