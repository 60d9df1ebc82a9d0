#pragma once
// The command line of z-render.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "display/numeric.h"
#include "platform/headless/step_rate.h"

namespace z::headless {

inline constexpr char kRenderVersion[] = "z-render 1.85";
extern const char kRenderUsage[];

// A run of the program to a fixed number of generation steps, and what to write at the end.
struct RunOptions {
  i16 seed = 0;
  std::int64_t steps = 1000;
  std::optional<std::filesystem::path> keysFile;
  StepRate stepsPerSecond{};  // 1000
  int startSecondOfDay = 12 * 3600;
  std::filesystem::path drives = ".";
  std::optional<std::filesystem::path> picFile;
  std::optional<std::filesystem::path> pngFile;
  std::optional<std::filesystem::path> stateFile;
  std::optional<std::filesystem::path> soundLogFile;
  std::optional<std::filesystem::path> textFile;
  // Print a digest of the final picture and state on standard output (replay checks).
  bool digest = false;
};

// Palette 2 is the third palette.
struct ConvertOptions {
  std::filesystem::path picFile;
  std::filesystem::path pngFile;
  int background = 0;
  int palette = 0;
};

struct CommandLine {
  enum class Action { Run, Convert, Help, Version };
  Action action = Action::Run;
  RunOptions run;
  ConvertOptions convert;
};

// A command line that cannot be run; the message says what is wrong.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The arguments after the program name. Throws UsageError.
CommandLine parseCommandLine(std::span<const std::string_view> args);

}  // namespace z::headless
