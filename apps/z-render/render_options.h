#pragma once
// The command line of z-render.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "display/numeric.h"
#include "fine/fine_geometry.h"
#include "platform/cli/command_line.h"
#include "platform/cli/look.h"
#include "platform/headless/step_rate.h"
#include "platform/pictures/color_picture.h"
#include "platform/pictures/gif_encoder.h"
#include "shell/pattern_code.h"

namespace z::headless {

extern const char kRenderUsage[];

inline constexpr std::int64_t kDefaultGifEvery = 10;
inline constexpr int kDefaultGifDelay = 4;

// How the PNG and the GIF show the graphics screen.
using cli::Look;
// Five by six picture pixels a screen pixel.
inline constexpr fine::Extent kDefaultFineSize{1600, 1200};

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
  // An animated GIF: a frame every gifEvery generation steps, each shown gifDelay hundredths
  // of a second.
  std::optional<std::filesystem::path> gifFile;
  std::int64_t gifEvery = kDefaultGifEvery;
  int gifDelay = kDefaultGifDelay;
  // The parameter set the run starts from, read as "r" reads one.
  std::optional<std::filesystem::path> prmFile;
  pictures::PixelScale pixelScale;  // of the PNG and the GIF in the exact look
  Look look = Look::Exact;
  fine::Extent size = kDefaultFineSize;  // of the fine look's pictures and the SVG
  // The generations on the screen at the end as a vector picture.
  std::optional<std::filesystem::path> svgFile;
  // The pattern code the run starts from, and whether to print the code of the pattern on
  // the screen at the end.
  std::optional<PatternCode> pattern;
  bool printPattern = false;
  // Print a digest of the final picture and state on standard output (replay checks).
  bool digest = false;
};

inline constexpr std::size_t kMaxSheetTiles = 1000;
inline constexpr std::size_t kMaxSheetCodesBytes = std::size_t{1024} * 1024;
inline constexpr int kDefaultSheetColumns = 5;

struct SeedRange {
  int first = 0;
  int last = 0;
};

// A contact sheet of the seeds of a range, or of the codes of a file, run as RunOptions say.
struct SheetOptions {
  std::optional<SeedRange> seeds;
  std::optional<std::filesystem::path> codesFile;
  int columns = kDefaultSheetColumns;
};

// Palette 2 is the third palette.
struct ConvertOptions {
  std::filesystem::path picFile;
  std::filesystem::path pngFile;
  int background = 0;
  int palette = 0;
  pictures::PixelScale pixelScale;
};

struct CommandLine {
  enum class Action { Run, Sheet, Convert, Help, Version };
  Action action = Action::Run;
  RunOptions run;
  SheetOptions sheet;
  ConvertOptions convert;
  // The image settings as given; both options carry the pixel scale they make.
  std::optional<int> zoom;
  bool aspect = false;
  bool sizeGiven = false;
};

using cli::UsageError;

// The arguments after the program name. Throws UsageError.
CommandLine parseCommandLine(std::span<const std::string_view> args);

}  // namespace z::headless
