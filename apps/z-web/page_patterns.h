#pragma once
// The run's patterns as the page asks about them: the code of the pattern on screen, for the
// page's link, and the patterns of the curated collection, for its gallery.
#include "model/program.h"
#include "platform/web/browser/web_host.h"

namespace z::web {

// What the host serves the page about the patterns of `program`, which outlives the run.
PatternService patternServiceFor(Program& program);

}  // namespace z::web

extern "C" {
// The patterns in the curated collection; the gallery shows them in its order, its pictures
// made by the build from the same file.
int z_collection_size();
}
