/*
 * Turns the command line into one CommandLine value. A table maps each option name to a group and
 * a function that reads its values, and a single pass over the arguments applies them. That pass
 * also notes which groups were seen; conflicts are judged after it, so they do not depend on the
 * order of the options. The checks throw UsageError before the chosen action begins, so a refused
 * combination costs no run. A new option needs a table entry with the right group and, where they
 * apply, a place in the sheet set, the file roles and the usage text.
 */
#include "z-render/render_options.h"

#include <functional>
#include <limits>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "files/safe_output.h"

namespace z::headless {

// Written by hand apart from the option table. Limits such as 1000 seeds or 7680x4800 are plain
// text here, so a change to the constants that enforce them must be repeated in this text.
const char kRenderUsage[] =
    "Usage:\n"
    "  z-render [--seed N] [--steps N] [--keys FILE] [--steps-per-second F]\n"
    "           [--start-time HH:MM:SS] [--drives DIR]\n"
    "           [--pic FILE] [--png FILE] [--state FILE] [--sound-log FILE] [--text FILE]\n"
    "           [--gif FILE [--gif-every K] [--gif-delay CS]] [--prm FILE]\n"
    "           [--zoom N] [--aspect] [--look exact|fine] [--size WxH] [--svg FILE]\n"
    "           [--pattern CODE] [--print-pattern]\n"
    "  z-render --sheet FIRST-LAST | --sheet-codes FILE --png FILE [--columns C]\n"
    "           [--steps N] [--keys FILE] [--zoom N] [--aspect] [--drives DIR]\n"
    "  z-render --pic-to-png IN.PIC OUT.png [--background N] [--palette 0|1|2]\n"
    "           [--zoom N] [--aspect]\n"
    "  z-render --help | --version\n"
    "\n"
    "Runs the program without a window: a fixed seed, a scripted keyboard and a simulated\n"
    "clock, so that every run with the same arguments is the same.\n"
    "\n"
    "  --seed N              random seed, -32768..32767 (default 0)\n"
    "  --steps N             generation steps to run, 0 or more (default 1000)\n"
    "  --keys FILE           key script: one \"STEP TOKEN\" a line (default: no keys)\n"
    "  --steps-per-second F  simulated clock speed, an exact decimal above 0 (default 1000)\n"
    "  --start-time T        clock time at the first step (default 12:00:00)\n"
    "  --drives DIR          folder holding one folder per drive letter (default .)\n"
    "  --pic FILE            write the screen as a picture file at the end\n"
    "  --png FILE            write the screen as a 320 x 200 PNG at the end\n"
    "  --state FILE          write the program's state as JSON at the end\n"
    "  --sound-log FILE      write every tone and tune, one a line\n"
    "  --digest              print a digest of the final picture and state (for replay checks)\n"
    "  --text FILE           write the 80 x 25 text screen and its colours at the end\n"
    "  --gif FILE            write the run as an animated GIF that loops; its last frame\n"
    "                        is the screen at the end\n"
    "  --gif-every K         a GIF frame every K generation steps (default 10)\n"
    "  --gif-delay CS        hundredths of a second each frame shows, 2..65535 (default 4)\n"
    "  --prm FILE            start the run from a saved parameter set, read as \"r\" reads it\n"
    "  --pattern CODE        start from a pattern code instead of the first random pattern;\n"
    "                        the clock starts where the code's pattern began\n"
    "  --print-pattern       print the code of the pattern on the screen at the end\n"
    "  --sheet FIRST-LAST    a contact sheet of the seeds FIRST to LAST (at most 1000) in\n"
    "                        one PNG: each run's screen, labelled with its seed\n"
    "  --sheet-codes FILE    a contact sheet of the pattern codes of FILE, one a line,\n"
    "                        labelled with their line numbers\n"
    "  --columns C           pictures in a row of the contact sheet, 1..100 (default 5)\n"
    "  --zoom N              enlarge the PNG or GIF: each pixel N x N, N from 1 to 10\n"
    "  --aspect              the 4:3 shape of the display: each pixel 5 x 6 (with --zoom N:\n"
    "                        N wide and the nearest whole number to 1.2 N tall)\n"
    "  --look L              exact: the PNG and GIF show the screen's own pixels (default);\n"
    "                        fine: its figures drawn again at the picture's size\n"
    "  --size WxH            the size of the fine look's PNG and GIF and of the SVG, from\n"
    "                        320x200 to 7680x4800 (default 1600x1200); the picture is the\n"
    "                        largest 4:3 rectangle in it, centred on the background\n"
    "  --svg FILE            write the generations on the screen at the end as an SVG\n"
    "  --pic-to-png IN OUT   convert a picture file to a PNG\n"
    "  --background N        background colour 0..15 for the conversion (default 0)\n"
    "  --palette P           palette 0, 1 or 2 (the third palette) for the conversion\n"
    "  --help                show this text\n"
    "  --version             show the version\n"
    "\n"
    "An output FILE of - goes to the standard output. Every other output is written beside\n"
    "its name and put in place only when complete, so a failure leaves an older file as it\n"
    "was; a device, a FIFO or a folder under the name is refused and left alone. No output\n"
    "may name an input or another output.\n";

namespace {

using cli::ArgumentReader;
using cli::parseInteger;
using cli::parsePath;
using cli::quoted;

StepRate parseStepRate(std::string_view option, std::string_view text) {
  const std::optional<StepRate> rate = StepRate::parse(text);
  if (!rate) {
    throw UsageError(std::string(option) + " needs a number greater than 0 with at most " +
                     std::to_string(kStepRateMaxDigits) + " significant digits, not " +
                     quoted(text));
  }
  return *rate;
}

// HH:MM:SS with two digits each, 00:00:00..23:59:59.
int parseStartTime(std::string_view option, std::string_view text) {
  // Reads two characters without a bounds check, so it may be called only once the length is known
  // to be 8. It gives -1 for a character that is not a digit or a value above max; -1 cannot be a
  // real result, while 0 can.
  const auto twoDigits = [&](std::size_t at, int max) {
    const char high = text[at];
    const char low = text[at + 1];
    const bool digits = high >= '0' && high <= '9' && low >= '0' && low <= '9';
    const int value = (high - '0') * 10 + (low - '0');
    return digits && value <= max ? value : -1;
  };
  // Length and colons are tested first, which fixes the digit pairs at 0, 3 and 6. A short form
  // such as 9:30:00 has 7 characters and is refused.
  if (text.size() == 8 && text[2] == ':' && text[5] == ':') {
    const int hours = twoDigits(0, 23);
    const int minutes = twoDigits(3, 59);
    const int seconds = twoDigits(6, 59);
    // Seconds since midnight: 12:34:56 gives (12 * 60 + 34) * 60 + 56 = 45296.
    if (hours >= 0 && minutes >= 0 && seconds >= 0) return (hours * 60 + minutes) * 60 + seconds;
  }
  throw UsageError(std::string(option) + " needs a time HH:MM:SS from 00:00:00 to 23:59:59, not " +
                   quoted(text));
}

// A frame at the start, one every gifEvery steps, and the last screen: refused up front
// when that could pass the bound, before any time is spent on the run.
void checkGifLength(const RunOptions& run) {
  // 1000 steps at every 10 give 100 + 1 = 101 frames. With 1005 steps the last screen falls
  // between two frames and adds one more: 100 + 1 + 1 = 102.
  const std::int64_t mostFrames =
      run.steps / run.gifEvery + 1 + (run.steps % run.gifEvery != 0 ? 1 : 0);
  if (mostFrames <= pictures::kMaxGifFrames) return;
  throw UsageError("--gif would take up to " + std::to_string(mostFrames) + " frames for --steps " +
                   std::to_string(run.steps) + " at --gif-every " + std::to_string(run.gifEvery) +
                   ", more than the " + std::to_string(pictures::kMaxGifFrames) +
                   " a GIF may hold; raise --gif-every or lower --steps");
}

// WxH, each a whole number within the fine picture's bounds.
fine::Extent parseSize(std::string_view option, std::string_view text) {
  // Splits at the first x; a second one lands in the height text and fails its digit test.
  const std::size_t by = text.find('x');
  const auto side = [&](std::string_view digits, int least, int most) {
    // Only plain digits pass, so signs and spaces are refused. The limit of 5 digits keeps
    // std::stoi from overflowing, as 99999 is the largest value it can meet.
    const bool plain = !digits.empty() && digits.size() <= 5 &&
                       digits.find_first_not_of("0123456789") == std::string_view::npos;
    const int value = plain ? std::stoi(std::string(digits)) : -1;
    return value >= least && value <= most ? value : -1;
  };
  if (by != std::string_view::npos) {
    const int width = side(text.substr(0, by), fine::kMinOutput.width, fine::kMaxOutput.width);
    const int height = side(text.substr(by + 1), fine::kMinOutput.height, fine::kMaxOutput.height);
    if (width > 0 && height > 0) return {width, height};
  }
  // The bounds are spelled out in the message, so it must be changed together with kMinOutput and
  // kMaxOutput.
  throw UsageError(std::string(option) + " needs WIDTHxHEIGHT from 320x200 to 7680x4800, not " +
                   quoted(text));
}

// FIRST-LAST, two seeds with FIRST <= LAST, at most kMaxSheetTiles of them ("-5-4", "-9--1").
SeedRange parseSeedRange(std::string_view option, std::string_view text) {
  // The search starts at index 1 so that a minus sign on the first seed is not taken for the
  // separator. In \"-9--1\" the dash found is at index 2, which leaves -9 and -1.
  const std::size_t dash = text.find('-', 1);
  if (dash != std::string_view::npos) {
    const i16 first = cli::parseSeed(option, text.substr(0, dash));
    const i16 last = cli::parseSeed(option, text.substr(dash + 1));
    // Worked out in int, so even -32768 to 32767 gives 65536 without overflow. \"-5-4\" gives 4 +
    // 5 + 1 = 10 seeds, and \"5-4\" gives 0, which is refused. Testing for at least 1 first keeps
    // a negative count away from the unsigned cast.
    const int count = last - first + 1;
    if (count >= 1 && static_cast<std::size_t>(count) <= kMaxSheetTiles) return {first, last};
  }
  throw UsageError(std::string(option) + " needs FIRST-LAST, two seeds with FIRST <= LAST and " +
                   "at most " + std::to_string(kMaxSheetTiles) + " of them, not " + quoted(text));
}

// Image settings shape the pictures of a run and of a conversion alike; a contact sheet's
// runs take the run settings that shape a picture.
enum class Group { Run, Convert, ConvertSetting, ImageSetting, Sheet, SheetSetting };

// The function takes the option's values from the reader and stores them; the group is what
// parseCommandLine uses afterwards to judge which options go together.
struct Option {
  Group group;
  std::function<void(CommandLine&, ArgumentReader&, std::string_view option)> read;
};

// Built on the first call and shared by later ones. The keys are views of string literals, which
// last as long as the program. The functions assign rather than add, so a repeated option leaves
// its last value; the two sheet sources are also counted, so repeating them is an error.
const std::map<std::string_view, Option>& options() {
  using Reader = ArgumentReader;
  static const std::map<std::string_view, Option> table{
      {"--seed",
       {Group::Run, [](CommandLine& c, Reader& r,
                       std::string_view o) { c.run.seed = cli::parseSeed(o, r.value(o)); }}},
      {"--steps",
       {Group::Run,
        [](CommandLine& c, Reader& r, std::string_view o) {
          // The upper limit is that of the 64-bit type, so the message needs to name only the
          // lower one.
          c.run.steps = parseInteger(o, r.value(o), 0, std::numeric_limits<std::int64_t>::max(),
                                     "an integer of 0 or more");
        }}},
      {"--keys",
       {Group::Run, [](CommandLine& c, Reader& r,
                       std::string_view o) { c.run.keysFile = parsePath(o, r.value(o)); }}},
      {"--steps-per-second",
       {Group::Run,
        [](CommandLine& c, Reader& r, std::string_view o) {
          c.run.stepsPerSecond = parseStepRate(o, r.value(o));
        }}},
      {"--start-time",
       {Group::Run,
        [](CommandLine& c, Reader& r, std::string_view o) {
          c.run.startSecondOfDay = parseStartTime(o, r.value(o));
        }}},
      {"--drives",
       {Group::Run, [](CommandLine& c, Reader& r,
                       std::string_view o) { c.run.drives = parsePath(o, r.value(o)); }}},
      {"--pic",
       {Group::Run, [](CommandLine& c, Reader& r,
                       std::string_view o) { c.run.picFile = parsePath(o, r.value(o)); }}},
      {"--png",
       {Group::Run, [](CommandLine& c, Reader& r,
                       std::string_view o) { c.run.pngFile = parsePath(o, r.value(o)); }}},
      {"--state",
       {Group::Run, [](CommandLine& c, Reader& r,
                       std::string_view o) { c.run.stateFile = parsePath(o, r.value(o)); }}},
      {"--sound-log",
       {Group::Run, [](CommandLine& c, Reader& r,
                       std::string_view o) { c.run.soundLogFile = parsePath(o, r.value(o)); }}},
      {"--text",
       {Group::Run, [](CommandLine& c, Reader& r,
                       std::string_view o) { c.run.textFile = parsePath(o, r.value(o)); }}},
      {"--gif",
       {Group::Run, [](CommandLine& c, Reader& r,
                       std::string_view o) { c.run.gifFile = parsePath(o, r.value(o)); }}},
      {"--gif-every",
       {Group::Run,
        [](CommandLine& c, Reader& r, std::string_view o) {
          c.run.gifEvery = parseInteger(o, r.value(o), 1, std::numeric_limits<std::int64_t>::max(),
                                        "an integer of 1 or more");
        }}},
      {"--gif-delay",
       {Group::Run,
        [](CommandLine& c, Reader& r, std::string_view o) {
          // The range is checked in the wider type before the cast, so the cast to int loses
          // nothing.
          c.run.gifDelay = static_cast<int>(parseInteger(o, r.value(o), pictures::kMinGifDelay,
                                                         pictures::kMaxGifDelay,
                                                         "hundredths of a second from 2 to 65535"));
        }}},
      {"--prm",
       {Group::Run, [](CommandLine& c, Reader& r,
                       std::string_view o) { c.run.prmFile = parsePath(o, r.value(o)); }}},
      {"--pattern",
       {Group::Run,
        [](CommandLine& c, Reader& r, std::string_view o) {
          // Taken before the try block so that the error message can quote the code. The decoder's
          // own exception is turned into UsageError, the type renderMain reports as a usage
          // mistake.
          const std::string_view code = r.value(o);
          try {
            c.run.pattern = decodePatternCode(code);
          } catch (const PatternCodeError& e) {
            throw UsageError(std::string(o) + " " + quoted(code) + ": " + e.what());
          }
        }}},
      {"--print-pattern",
       {Group::Run, [](CommandLine& c, Reader&, std::string_view) { c.run.printPattern = true; }}},
      {"--sheet",
       {Group::Sheet, [](CommandLine& c, Reader& r,
                         std::string_view o) { c.sheet.seeds = parseSeedRange(o, r.value(o)); }}},
      {"--sheet-codes",
       {Group::Sheet, [](CommandLine& c, Reader& r,
                         std::string_view o) { c.sheet.codesFile = parsePath(o, r.value(o)); }}},
      {"--columns",
       {Group::SheetSetting,
        [](CommandLine& c, Reader& r, std::string_view o) {
          c.sheet.columns =
              static_cast<int>(parseInteger(o, r.value(o), 1, 100, "a whole number from 1 to 100"));
        }}},
      {"--zoom",
       {Group::ImageSetting,
        [](CommandLine& c, Reader& r, std::string_view o) {
          // Kept apart from the pixel scale, which depends on --aspect too; parseCommandLine
          // combines the two once it has seen all the arguments.
          c.zoom = static_cast<int>(
              parseInteger(o, r.value(o), 1, pictures::kMaxZoom, "a whole factor from 1 to 10"));
        }}},
      {"--aspect",
       {Group::ImageSetting, [](CommandLine& c, Reader&, std::string_view) { c.aspect = true; }}},
      {"--look",
       {Group::Run, [](CommandLine& c, Reader& r,
                       std::string_view o) { c.run.look = cli::parseLook(o, r.value(o)); }}},
      {"--size",
       {Group::Run,
        [](CommandLine& c, Reader& r, std::string_view o) {
          c.run.size = parseSize(o, r.value(o));
          // Recorded because the value alone cannot show whether it was typed or is the default,
          // and checkLook refuses a size that would go unused.
          c.sizeGiven = true;
        }}},
      {"--svg",
       {Group::Run, [](CommandLine& c, Reader& r,
                       std::string_view o) { c.run.svgFile = parsePath(o, r.value(o)); }}},
      {"--digest",
       {Group::Run, [](CommandLine& c, Reader&, std::string_view) { c.run.digest = true; }}},
      {"--pic-to-png",
       {Group::Convert,
        [](CommandLine& c, Reader& r, std::string_view o) {
          // Two values are taken in order, the picture first and the PNG second; swapping these
          // statements would swap input and output.
          c.convert.picFile = parsePath(o, r.value(o));
          c.convert.pngFile = parsePath(o, r.value(o));
        }}},
      {"--background",
       {Group::ConvertSetting,
        [](CommandLine& c, Reader& r, std::string_view o) {
          c.convert.background =
              static_cast<int>(parseInteger(o, r.value(o), 0, 15, "a colour from 0 to 15"));
        }}},
      {"--palette",
       {Group::ConvertSetting,
        [](CommandLine& c, Reader& r, std::string_view o) {
          c.convert.palette = static_cast<int>(parseInteger(o, r.value(o), 0, 2, "0, 1 or 2"));
        }}},
  };
  return table;
}

// Both name one file: the same file when both exist, otherwise the same absolute name.
bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code error;
  // Compares the files themselves, so two different names for one existing file, such as a link
  // and its target, count as the same. It cannot match a file that does not exist yet, which is
  // why names are compared below.
  if (std::filesystem::equivalent(a, b, error)) return true;
  const auto absoluteA = std::filesystem::weakly_canonical(a, error);
  const auto absoluteB = std::filesystem::weakly_canonical(b, error);
  return !error && absoluteA == absoluteB;
}

// Keeps the option beside its path so that an error can name the option the user typed.
struct NamedFile {
  std::string_view option;
  std::filesystem::path file;
};

// No output may overwrite an input or another output, and at most one stream goes to the
// standard output.
void checkFileRoles(const CommandLine& commandLine) {
  // Only the files of the chosen action are collected, so the action must be set before this is
  // called.
  std::vector<NamedFile> inputs;
  std::vector<NamedFile> outputs;
  bool digest = false;
  bool printPattern = false;
  if (commandLine.action == CommandLine::Action::Convert) {
    inputs.push_back({"--pic-to-png", commandLine.convert.picFile});
    outputs.push_back({"--pic-to-png", commandLine.convert.pngFile});
  } else {
    const RunOptions& run = commandLine.run;
    if (run.keysFile) inputs.push_back({"--keys", *run.keysFile});
    if (run.prmFile) inputs.push_back({"--prm", *run.prmFile});
    if (commandLine.sheet.codesFile) {
      inputs.push_back({"--sheet-codes", *commandLine.sheet.codesFile});
    }
    // Points at the optionals instead of copying the paths; in the loop *file is the optional and
    // **file its path. An output option left out of this list would escape the overwrite checks.
    const std::pair<std::string_view, const std::optional<std::filesystem::path>*> named[] = {
        {"--pic", &run.picFile},     {"--png", &run.pngFile},
        {"--state", &run.stateFile}, {"--sound-log", &run.soundLogFile},
        {"--text", &run.textFile},   {"--gif", &run.gifFile},
        {"--svg", &run.svgFile}};
    for (const auto& [option, file] : named) {
      if (*file) outputs.push_back({option, **file});
    }
    digest = run.digest;
    printPattern = run.printPattern;
  }
  // The digest and the pattern code are lines of text and can share the standard output.
  std::optional<std::string_view> streamedBy;
  // Holds the name of whatever has already claimed the standard output. With --digest and --png -
  // together, the PNG finds it taken and the error names both options.
  if (digest) streamedBy = "--digest";
  // When both text lines are asked for, the digest stays the one named in errors.
  if (printPattern && !streamedBy) streamedBy = "--print-pattern";
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    const NamedFile& output = outputs[i];
    if (files::namesStandardOutput(output.file)) {
      if (streamedBy) {
        throw UsageError(std::string(*streamedBy) + " and " + std::string(output.option) +
                         " cannot both use the standard output");
      }
      streamedBy = output.option;
      // A stream has no file to compare, so the checks below are skipped for it.
      continue;
    }
    for (const NamedFile& input : inputs) {
      if (sameFile(output.file, input.file)) {
        throw UsageError(std::string(output.option) + " would overwrite the input file " +
                         cli::quoted(input.file.native()));
      }
    }
    // Looking only at earlier outputs compares each pair once and lets the error name them in list
    // order.
    for (std::size_t j = 0; j < i; ++j) {
      if (!files::namesStandardOutput(outputs[j].file) && sameFile(output.file, outputs[j].file)) {
        throw UsageError(std::string(outputs[j].option) + " and " + std::string(output.option) +
                         " name the same file " + cli::quoted(output.file.native()));
      }
    }
  }
}

// The run settings a contact sheet's runs take; the others name outputs or starts of one run.
const std::set<std::string_view> kSheetRunOptions{"--steps",      "--keys",   "--steps-per-second",
                                                  "--start-time", "--drives", "--png"};

// The sheets argument counts uses, so --sheet 1-5 --sheet 6-9 gives 2 and is refused just like
// mixing the two sources.
void checkSheetOptions(const CommandLine& commandLine, int sheets, bool foreign,
                       std::optional<std::string_view> runOnlyOption) {
  if (sheets > 1) throw UsageError("give one of --sheet and --sheet-codes, once");
  if (foreign) {
    // Without a run-only option the conflict can only come from --pic-to-png, hence the fallback
    // name. When both are present the run-only option is named.
    throw UsageError(std::string(runOnlyOption.value_or("--pic-to-png")) +
                     " cannot be used with a contact sheet");
  }
  if (!commandLine.run.pngFile) throw UsageError("a contact sheet needs --png FILE");
}

// The fine look has its own size instead of the exact look's zoom, and shapes only the
// pictures it is drawn into.
void checkLook(const CommandLine& commandLine, std::optional<std::string_view> imageSetting) {
  // Expects the first --zoom or --aspect seen, or nothing.
  const RunOptions& run = commandLine.run;
  const bool fine = run.look == Look::Fine;
  if (fine && imageSetting) {
    throw UsageError(std::string(*imageSetting) +
                     " cannot be used with --look fine (--size sets its picture's size)");
  }
  // An SVG alone does not justify the fine look, as --svg works with either look.
  if (fine && !run.pngFile && !run.gifFile) {
    throw UsageError("--look fine is only used with --png or --gif");
  }
  // With --svg the size is used even under the exact look, so only a size with neither use is
  // refused.
  if (commandLine.sizeGiven && !fine && !run.svgFile) {
    throw UsageError("--size is only used with --look fine or --svg");
  }
}

}  // namespace

// Works in two stages: the loop stores values and notes what was seen, then the checks run and the
// action is set. No partly filled result is returned when a check fails, because the checks throw.
CommandLine parseCommandLine(std::span<const std::string_view> args) {
  CommandLine commandLine;
  // These notes keep the first option of their kind, so an error can name something the user
  // typed. They are views of the argument text.
  std::optional<std::string_view> runOption;
  std::optional<std::string_view> convertSetting;
  std::optional<std::string_view> imageSetting;
  std::optional<std::string_view> gifSetting;
  bool convert = false;
  bool startTimeGiven = false;
  int sheets = 0;
  std::optional<std::string_view> sheetSetting;
  std::optional<std::string_view> runOnlyOption;  // one a contact sheet does not take
  ArgumentReader reader(args);
  while (!reader.done()) {
    const std::string_view argument = reader.take();
    // Returns at once, so later arguments are not read and no combination is checked: --sheet 1-5
    // --help shows the help although --png is missing. A bad argument before it still throws
    // first.
    if (argument == "--help" || argument == "--version") {
      commandLine.action =
          argument == "--help" ? CommandLine::Action::Help : CommandLine::Action::Version;
      return commandLine;
    }
    const auto found = options().find(argument);
    if (found == options().end()) {
      throw cli::unknownArgument(argument);
    }
    const Option& option = found->second;
    // This also takes the option's values from the reader, so the next turn of the loop starts at
    // the next option name.
    option.read(commandLine, reader, argument);
    if (option.group == Group::Run && !runOption) runOption = argument;
    if (option.group == Group::ConvertSetting && !convertSetting) convertSetting = argument;
    if (option.group == Group::Convert) convert = true;
    if (option.group == Group::ImageSetting && !imageSetting) imageSetting = argument;
    // The trailing dash leaves out --gif itself, so this matches --gif-every and --gif-delay,
    // which have no use without it.
    if (argument.starts_with("--gif-") && !gifSetting) gifSetting = argument;
    if (argument == "--start-time") startTimeGiven = true;
    if (option.group == Group::Sheet) ++sheets;
    if (option.group == Group::SheetSetting && !sheetSetting) sheetSetting = argument;
    if (option.group == Group::Run && !kSheetRunOptions.contains(argument) && !runOnlyOption) {
      runOnlyOption = argument;
    }
  }
  // Handled before the other checks and returned from early. The GIF, look, size, pattern and
  // parameter file options cannot reach this return, since checkSheetOptions refuses run options
  // outside the sheet set.
  if (sheets > 0) {
    checkSheetOptions(commandLine, sheets, convert || runOnlyOption, runOnlyOption);
    // Set on the shared run options, which are copied into each tile, so all the tiles are scaled
    // alike.
    commandLine.run.pixelScale = pictures::pixelScaleFor(commandLine.zoom, commandLine.aspect);
    commandLine.action = CommandLine::Action::Sheet;
    checkFileRoles(commandLine);
    return commandLine;
  }
  if (sheetSetting) {
    throw UsageError(std::string(*sheetSetting) + " is only used with --sheet or --sheet-codes");
  }
  // Holds for the whole Run group, --png included: a conversion takes its output name as its own
  // second value.
  if (convert && runOption) {
    throw UsageError(std::string(*runOption) + " cannot be used with --pic-to-png");
  }
  if (!convert && convertSetting) {
    throw UsageError(std::string(*convertSetting) + " is only used with --pic-to-png");
  }
  if (gifSetting && !commandLine.run.gifFile) {
    throw UsageError(std::string(*gifSetting) + " is only used with --gif");
  }
  // Zoom and aspect change only pixel pictures, so a run that writes just an SVG is refused here.
  if (imageSetting && !convert && !commandLine.run.pngFile && !commandLine.run.gifFile) {
    throw UsageError(std::string(*imageSetting) +
                     " is only used with --png, --gif or --pic-to-png");
  }
  checkLook(commandLine, imageSetting);
  // Checked only with --gif, because the step count has no frame limit otherwise.
  if (commandLine.run.gifFile) checkGifLength(commandLine.run);
  if (commandLine.run.pattern && commandLine.run.prmFile) {
    throw UsageError("--pattern and --prm cannot be combined: a pattern code holds its parameters");
  }
  // A separate flag is needed because startSecondOfDay does not show whether the time was typed.
  if (commandLine.run.pattern && startTimeGiven) {
    throw UsageError(
        "--pattern and --start-time cannot be combined: the clock starts where the "
        "code's pattern began");
  }
  const pictures::PixelScale scale = pictures::pixelScaleFor(commandLine.zoom, commandLine.aspect);
  commandLine.run.pixelScale = scale;
  // Both sets of options get the scale, though only the one for the chosen action is used.
  commandLine.convert.pixelScale = scale;
  // Running is the default, so an empty command line is a run with the default settings.
  commandLine.action = convert ? CommandLine::Action::Convert : CommandLine::Action::Run;
  // Comes after the action is set, since the action decides which files are compared.
  checkFileRoles(commandLine);
  return commandLine;
}

}  // namespace z::headless
