// Any bytes as a user at the keyboard: each byte pair is a key (commands, editor keys, digits,
// line-editing keys) and the generation step it arrives at. The whole program runs headless
// on them: patterns, the editor with any values typed into any field, help, freezing, and
// the files in a scratch drive folder. No crash, no hang, nothing outside a buffer.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "display/keyboard.h"
#include "model/program.h"
#include "platform/headless/headless_host.h"
#include "shell/run.h"

namespace {

constexpr std::int64_t kSteps = 400;

const std::vector<std::string>& keyChoices() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> k;
    for (const char c : std::string("ekacqmbptrSshlf 0123456789-.,&HEDe+\"x")) k.emplace_back(1, c);
    for (const char c : {'\r', '\t', '\x1b', '\b', '\x0a'}) k.emplace_back(1, c);
    for (const char scan :
         {z::kScanUp, z::kScanDown, z::kScanLeft, z::kScanRight, z::kScanHome, z::kScanEnd,
          z::kScanInsert, z::kScanDelete, z::kScanCtrlEnd, z::kScanF1}) {
      k.push_back(z::extendedKey(scan));
    }
    return k;
  }();
  return keys;
}

const std::filesystem::path& scratchDrives() {
  static const std::filesystem::path root = [] {
    auto path = std::filesystem::temp_directory_path() / "z-fuzz-drives";
    std::filesystem::create_directories(path);
    return path;
  }();
  return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<z::headless::ScriptedKey> script;
  std::int64_t step = 0;
  for (std::size_t i = 0; i + 1 < size; i += 2) {
    step += data[i] % 8;  // keys come in bursts, as typing does
    script.push_back({step, keyChoices()[data[i + 1] % keyChoices().size()]});
  }
  z::headless::HeadlessHost host(
      std::move(script), z::headless::SimulatedClock(12 * 3600, z::headless::StepRate{50, 0}),
      kSteps);
  z::Program program(host, scratchDrives());
  z::runUntilEnd(program, {.seed = static_cast<z::i16>(size)});
  return 0;
}
