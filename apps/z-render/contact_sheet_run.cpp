/*
 * Turns a list of seeds or pattern codes into tiles, makes one headless run for each tile on a
 * pool of threads, and lays the final pictures out in one PNG. The tiles are built before the
 * threads start and do not change afterwards, so the threads read them without a lock. Each thread
 * claims an index from a shared counter and writes only the picture at that index, while the
 * calling thread prints progress. Pictures and the kept exception are read only after the threads
 * are joined. Tiles, pictures and labels keep one order, which matches each label to its picture.
 */
#include "z-render/contact_sheet_run.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <string>
#include <thread>
#include <vector>

#include "display/text_excerpt.h"
#include "files/bounded_read.h"
#include "platform/pictures/contact_sheet.h"
#include "shell/pattern_playlist.h"
#include "z-render/headless_run.h"
#include "z-render/output_writer.h"
#include "z-render/render_run.h"

namespace z::headless {

namespace {

struct Tile {
  RunOptions options;  // with the tile's seed or pattern code
  std::string label;
};

// A file of codes, one a line: blank lines and lines starting with '#' are passed over.
std::vector<Tile> codeTiles(const RunOptions& base, const std::filesystem::path& file) {
  const files::BoundedRead read =
      files::readBoundedFile(file, kMaxSheetCodesBytes, "the codes file");
  if (!read.error.empty()) throw UsageError(read.error);
  std::vector<NumberedPattern> codes;
  try {
    codes = readPatternCodes({reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size()});
  } catch (const PatternCodeError& e) {
    throw UsageError("--sheet-codes " + textExcerpt(file.native(), kNameExcerptLength) + " " +
                     e.what());
  }
  if (codes.empty()) throw UsageError("--sheet-codes: no codes in " + cli::quoted(file.native()));
  // Exactly kMaxSheetTiles codes are still accepted; the limit counts parsed codes, not lines of
  // the file.
  if (codes.size() > kMaxSheetTiles) {
    throw UsageError("--sheet-codes: more than " + std::to_string(kMaxSheetTiles) + " codes in " +
                     cli::quoted(file.native()));
  }
  std::vector<Tile> tiles;
  for (const NumberedPattern& code : codes) {
    Tile tile{base, "line " + std::to_string(code.line)};
    tile.options.pattern = code.pattern;
    tiles.push_back(std::move(tile));
  }
  return tiles;
}

std::vector<Tile> seedTiles(const RunOptions& base, SeedRange seeds) {
  std::vector<Tile> tiles;
  // The counter is an int because the range may end at 32767: an i16 counter could not pass that
  // value, so the loop would not end.
  for (int seed = seeds.first; seed <= seeds.last; ++seed) {
    Tile tile{base, "seed " + std::to_string(seed)};
    tile.options.seed = static_cast<i16>(seed);
    tiles.push_back(std::move(tile));
  }
  return tiles;
}

// Every tile's run, spread over the cores; the runs share nothing but the key script.
class TileRuns {
 public:
  // Holds references, so the tiles and the script must outlive this object. The picture slots are
  // made here at full size, so no thread ever moves the vector under another.
  TileRuns(const std::vector<Tile>& tiles, const std::vector<ScriptedKey>& script)
      : tiles_(tiles), script_(script), pictures_(tiles.size()) {}

  // Good for one call: the counters are not reset and the pictures are moved out at the end.
  std::vector<pictures::ColorPicture> run(std::ostream& err) {
    // hardware_concurrency may return 0 when the count is unknown; one thread is then used.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> workers;
    // No more threads than tiles: 3 tiles on 8 cores start 3 threads.
    for (unsigned i = 0; i < std::min<std::size_t>(cores, tiles_.size()); ++i) {
      workers.emplace_back([this] { work(); });
    }
    reportProgress(err);
    // Joining makes the threads' writes to pictures_ and failure_ visible here, so both are read
    // only after this line.
    for (std::thread& worker : workers) worker.join();
    if (failure_) std::rethrow_exception(failure_);
    return std::move(pictures_);
  }

 private:
  void work() {
    // The atomic increment hands each index to one thread only. Each thread stops at its first
    // index past the end, so next_ finishes above the tile count.
    for (std::size_t i = next_++; i < tiles_.size(); i = next_++) {
      try {
        HeadlessRun run(tiles_[i].options, script_);
        run.run();
        pictures_[i] = pictures::scaledPicture(run.finalPicture(), tiles_[i].options.pixelScale);
      } catch (...) {
        // Only one failure is kept; the other runs finish, then the first is reported.
        bool expected = false;
        // Only the thread that turns failed_ from false to true writes failure_, so the plain
        // exception_ptr needs no lock. The one kept is the first to get here, not the lowest tile.
        if (failed_.compare_exchange_strong(expected, true)) failure_ = std::current_exception();
      }
      // Failed tiles count as well; otherwise reportProgress would wait forever for the full
      // count.
      ++done_;
    }
  }

  // A line now and then once the runs have taken longer than a second, and its end.
  void reportProgress(std::ostream& err) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    // Starting at the start time holds back the first line for a second; later lines follow at
    // least a second apart, as in 1.02 s and then 2.02 s or later.
    Clock::time_point shown = start;
    bool reported = false;
    while (done_ < tiles_.size()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      const Clock::time_point now = Clock::now();
      if (now - start < std::chrono::seconds(1) || now - shown < std::chrono::seconds(1)) continue;
      shown = now;
      reported = true;
      err << "z-render: contact sheet: " << done_ << " of " << tiles_.size() << " runs done\n"
          << std::flush;
    }
    if (reported) {
      err << "z-render: contact sheet: all " << tiles_.size() << " runs done, writing the PNG\n";
    }
  }

  const std::vector<Tile>& tiles_;
  const std::vector<ScriptedKey>& script_;
  std::vector<pictures::ColorPicture> pictures_;
  std::atomic<std::size_t> next_ = 0;
  std::atomic<std::size_t> done_ = 0;
  std::atomic<bool> failed_ = false;
  std::exception_ptr failure_;
};

}  // namespace

int runContactSheet(const CommandLine& commandLine, std::ostream& out, std::ostream& err) {
  const RunOptions& run = commandLine.run;
  const SheetOptions& sheet = commandLine.sheet;
  std::vector<ScriptedKey> script;
  if (run.keysFile) script = loadKeyScript(*run.keysFile);
  // The seeds can be dereferenced because parseCommandLine accepts a sheet only with exactly one
  // of the two sources.
  const std::vector<Tile> tiles =
      sheet.codesFile ? codeTiles(run, *sheet.codesFile) : seedTiles(run, *sheet.seeds);
  const std::vector<pictures::ColorPicture> pictures = TileRuns(tiles, script).run(err);
  std::vector<std::string> labels;
  labels.reserve(tiles.size());
  for (const Tile& tile : tiles) labels.push_back(tile.label);
  OutputWriter writer(out, err);
  writer.writePng(run.pngFile, pictures::contactSheet(pictures, labels, sheet.columns));
  return writer.failed() ? kExitFileFailed : kExitOk;
}

}  // namespace z::headless
