#include "shell/run.h"

#include "display/host.h"
#include "model/program.h"
#include "shell/main_loop.h"
#include "shell/pattern_code.h"

namespace z {
namespace {

// The host may ask for the pattern's code only while the program is there to answer.
class PatternCodeSource {
 public:
  explicit PatternCodeSource(Program& program) : host_(program.display.host) {
    host_.setPatternCodeSource([&program] { return patternCodeOnScreen(program); });
  }
  ~PatternCodeSource() { host_.setPatternCodeSource({}); }
  PatternCodeSource(const PatternCodeSource&) = delete;
  PatternCodeSource& operator=(const PatternCodeSource&) = delete;

 private:
  Host& host_;
};

}  // namespace

ProgramEnd::Reason runUntilEnd(Program& program, const StartupOptions& options) {
  const PatternCodeSource source(program);
  try {
    startUp(program, options);
    runMainLoop(program, options.playlist);
  } catch (const ProgramEnd& end) {
    return end.reason;
  }
}

}  // namespace z
