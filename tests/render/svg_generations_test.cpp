// z-render's vector picture against the drawing calls of the same run: one group for each
// generation on the screen at the end, one element for each of its calls.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/program.h"
#include "platform/headless/headless_host.h"
#include "shell/run.h"
#include "z-render/render_run.h"

namespace z::headless {
namespace {

// The calls of each generation step that draw in a colour other than the background's.
struct StepCalls {
  std::vector<std::size_t> drawing;       // one count a step
  std::vector<std::size_t> clearedAfter;  // steps after which the screen was last cleared
  bool kept = false;                      // by "k", or with no ring at all
  int liveSlots = 0;
  bool currentSlotLive = false;
};

StepCalls callsOf(i16 seed, std::int64_t steps, std::vector<ScriptedKey> keys) {
  HeadlessHost host(std::move(keys), SimulatedClock(12 * 3600, StepRate{1000, 0}), steps);
  Program program(host, ".");
  DrawingTrace trace;
  StepCalls result;
  std::size_t seen = 0;
  bool cleared = false;
  host.observeSteps([&](std::int64_t completed) {
    std::size_t drawing = 0;
    for (; seen < trace.calls.size(); ++seen) {
      const DrawCall& call = trace.calls[seen];
      if (call.kind == DrawCall::Kind::Clear) {
        cleared = true;
        drawing = 0;
      } else if (call.color != 0) {
        ++drawing;
      }
    }
    if (completed == 0) return;
    if (cleared) result.clearedAfter.push_back(result.drawing.size());
    cleared = false;
    result.drawing.push_back(drawing);
  });
  program.display.screen.setDrawingTrace(&trace);
  runUntilEnd(program, {.seed = seed});
  program.display.screen.setDrawingTrace(nullptr);
  result.kept = program.run.keepGenerations == 1 || program.params.generationsOnScreen == 0;
  for (const GenerationRecord& record : program.ring.slots) result.liveSlots += record.mode != -1;
  result.currentSlotLive = program.ring.slot(program.ring.currentSlot).mode != -1;
  return result;
}

struct SvgCounts {
  std::vector<std::size_t> elementsPerGroup;
};

SvgCounts countSvg(const std::string& svg) {
  SvgCounts counts;
  std::istringstream lines(svg);
  bool inGroup = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("<g stroke=")) {
      inGroup = true;
      counts.elementsPerGroup.push_back(0);
    } else if (line == "</g>") {
      inGroup = false;
    } else if (inGroup) {
      EXPECT_TRUE(line.starts_with("<line ") || line.starts_with("<rect ") ||
                  line.starts_with("<ellipse "))
          << line;
      ++counts.elementsPerGroup.back();
    }
  }
  return counts;
}

std::string svgOf(i16 seed, std::int64_t steps, const std::string& keys) {
  const std::filesystem::path keyFile =
      std::filesystem::temp_directory_path() / ("z-svg-keys-" + std::to_string(seed));
  std::ofstream(keyFile) << keys;
  RunOptions options;
  options.seed = seed;
  options.steps = steps;
  options.keysFile = keyFile;
  options.svgFile = "-";
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(runRender(options, out, err), kExitOk) << err.str();
  std::filesystem::remove(keyFile);
  return out.str();
}

TEST(SvgGenerations, EachGenerationOnTheScreenIsAGroupOfItsCalls) {
  const struct {
    i16 seed;
    std::int64_t steps;
    const char* keys;  // "k": keep every generation from the end of step 0
  } runs[] = {{1, 300, ""},
              {-77, 500, ""},
              {-77, 10, ""},
              {51, 400, ""},
              {-77, 400, "0 k\n"},
              {-3, 2500, ""},
              {12, 600, "300 space\n"},
              {5, 700, "250 space\n"}};
  for (const auto& run : runs) {
    const std::vector<ScriptedKey> keys = parseKeyScript(run.keys);
    const StepCalls calls = callsOf(run.seed, run.steps, keys);
    const std::size_t first = calls.clearedAfter.empty() ? 0 : calls.clearedAfter.back();
    std::vector<std::size_t> expected(calls.drawing.begin() + static_cast<std::ptrdiff_t>(first),
                                      calls.drawing.end());
    if (!calls.kept) {
      // The ring erased the generation in the slot it moved on to.
      const auto onScreen =
          static_cast<std::size_t>(calls.liveSlots - (calls.currentSlotLive ? 1 : 0));
      ASSERT_LE(onScreen, expected.size());
      expected.erase(expected.begin(), expected.end() - static_cast<std::ptrdiff_t>(onScreen));
    }
    std::erase(expected, 0u);  // a generation held back draws nothing
    ASSERT_FALSE(expected.empty()) << "seed " << run.seed;
    EXPECT_EQ(countSvg(svgOf(run.seed, run.steps, run.keys)).elementsPerGroup, expected)
        << "seed " << run.seed;
  }
}

TEST(SvgGenerations, ARunEndingOnATextScreenHasNoFiguresLeft) {
  // The tailor screen opens and waits for a key the script does not have.
  const std::string svg = svgOf(5, 300, "200 t\n");
  EXPECT_TRUE(countSvg(svg).elementsPerGroup.empty());
  EXPECT_NE(svg.find("</svg>"), std::string::npos);
}

}  // namespace
}  // namespace z::headless
