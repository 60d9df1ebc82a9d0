/*
 * Turns the parameter lines into text one by one and passes them through a writer whose errors
 * gather in a report for the host. The steps do not stop at an error: when no name could be built
 * only the open is skipped, and the writes and the close still run. The report goes out last,
 * because even the close can raise an error.
 */
#include <string>

#include "display/screen.h"
#include "files/drive_storage.h"
#include "files/error_locations.h"
#include "files/file_commands.h"
#include "files/parameter_lines.h"
#include "files/record_writer.h"
#include "files/save_report.h"
#include "model/program.h"

namespace z::files {
namespace {

// A number's text without the blank that stands before a non-negative number.
template <typename T>
std::string valueText(T value) {
  std::string text = formatNumber(value);
  if (!text.empty() && text.front() == ' ') text.erase(0, 1);
  return text;
}

std::string lineText(const std::vector<FieldRef>& fields) {
  std::string text;
  for (const FieldRef& field : fields) {
    // The text is still empty before the first field, so no comma leads the line: 3 and 7 give
    // "3,7".
    if (!text.empty()) text += ',';
    text += std::visit([](auto* value) { return valueText(*value); }, field);
  }
  return text + "\r\n";
}

}  // namespace

void saveParameters(Program& program, FileSystem& fileSystem) {
  ParameterSet& params = program.params;
  SaveReport report(program);
  const auto name =
      takeNumberedFileName(report, params.prmDisk, params.prmFile, "PRM", kSaveParametersName);
  DriveStorage storage(fileSystem, program.driveRoot, report, &program.savedFiles);
  RecordWriter writer(storage, FileAccess::ParameterWriting);
  if (name) writer.open(*name, kSaveParametersOpen);
  FileHeader header;
  for (int line = 1; line <= kParameterLines; ++line) {
    writer.write(lineText(lineFields(params, header, line)), saveParametersLine(line));
  }
  writer.close(kSaveParametersClose);
  report.send(name);
}

}  // namespace z::files
