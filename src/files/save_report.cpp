/*
 * Passes each error on to the program's trap while keeping the first code, then hands the host one
 * outcome with that code and the file's name and path. Call send after the last step that can
 * raise, or its error misses the outcome.
 */
#include "files/save_report.h"

#include <string_view>

#include "files/drive_storage.h"
#include "model/program.h"

namespace z::files {

SaveReport::SaveReport(Program& program) : program_(program) {}

void SaveReport::raise(i16 code, i16 location) {
  if (firstError_ == 0) firstError_ = code;
  program_.errorTrap.raise(code, location);
}

void SaveReport::send(const std::optional<DriveFileName>& name) {
  SaveOutcome outcome;
  outcome.errorCode = firstError_;
  if (name) {
    const auto path = drivePath(program_.driveRoot, *name);
    // The cast turns a negative drive into a huge number, so this one test covers both ends.
    if (static_cast<std::size_t>(name->drive) < std::string_view(kDriveLetters).size()) {
      outcome.name = std::string(1, kDriveLetters[name->drive]) + ":" + name->fileName;
    }
    // Not looked at: if absolute fails, the path is simply empty.
    std::error_code unknown;
    if (path) outcome.path = std::filesystem::absolute(*path, unknown);
  }
  program_.display.host.saveFinished(outcome);
}

}  // namespace z::files
