/*
 * Restores the parameters by running one step per line over a single reader, which carries the
 * position from one line to the next. A file that did not open travels as a null pointer, and the
 * steps still run, each raising its own error.
 */
#include <memory>
#include <optional>

#include "files/drive_storage.h"
#include "files/error_locations.h"
#include "files/file_commands.h"
#include "files/parameter_reader.h"
#include "model/program.h"

namespace z::files {

void restoreParametersFrom(Program& program, InputFile* file) {
  std::optional<ValueReader> reader;
  if (file != nullptr) reader.emplace(*file);
  FileHeader discardedHeader;
  for (int line = 1; line <= kParameterLines; ++line) {
    readParameterLine(program.params, discardedHeader, reader ? &*reader : nullptr, line,
                      program.errorTrap);
  }
}

void restoreParameters(Program& program, FileSystem& fileSystem) {
  ParameterSet& params = program.params;
  const auto name = takeNumberedFileName(program.errorTrap, params.restoreDisk, params.restoreFile,
                                         "PRM", kRestoreParametersName);
  DriveStorage storage(fileSystem, program.driveRoot, program.errorTrap);
  // Without a name the open is skipped, and the null file makes the line steps fail just as a
  // failed open does.
  const std::unique_ptr<InputFile> file =
      name ? storage.openForReading(*name, kRestoreParametersOpen) : nullptr;
  restoreParametersFrom(program, file.get());
}

}  // namespace z::files
