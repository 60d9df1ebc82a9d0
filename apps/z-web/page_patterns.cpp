/*
 * Builds the callbacks through which the host learns the pattern on screen and starts one from the
 * curated collection. They hold the program by reference, so they must not be called once it is
 * gone.
 */
#include "page_patterns.h"

#include <vector>

#include "shell/pattern_code.h"
#include "shell/pattern_playlist.h"

namespace z::web {
namespace {

const std::vector<PatternCode>& collection() {
  // Built on first use and kept, so indexes and the count agree across runs.
  static const std::vector<PatternCode> patterns = curatedCollection();
  return patterns;
}

}  // namespace

PatternService patternServiceFor(Program& program) {
  return {
      .onScreen =
          [&program] {
            // The title screen comes before any pattern.
            if (program.patternsStarted == 0) return PatternOnScreen{};
            return PatternOnScreen{currentPatternCode(program), program.patternBeginning.firstStep};
          },
      .startFromCollection =
          [&program](int index) {
            // Checked before the cast, which would turn -1 into a huge index.
            if (index < 0 || index >= z_collection_size()) return;
            playCollectionPattern(program, collection()[static_cast<std::size_t>(index)]);
          },
  };
}

}  // namespace z::web

int z_collection_size() { return static_cast<int>(z::web::collection().size()); }
