#include "files/drive_storage.h"
#include "files/error_locations.h"
#include "files/file_commands.h"
#include "files/picture_file.h"
#include "files/save_report.h"
#include "model/program.h"

namespace z::files {
namespace {

// One step: create, write and close; the first failure ends it, and a file that was not
// written completely never takes the place of the old one.
void saveVideoImage(Program& program, DriveStorage& storage, const DriveFileName& name) {
  const auto file = storage.createReplacing(name, FileAccess::PictureWriting, kSaveVideoImage);
  if (!file) return;
  const std::vector<std::uint8_t> bytes = buildPictureFile(program.display.screen.videoBuffer());
  std::error_code error = file->write(bytes);
  if (!error) error = file->commit();
  if (error) storage.fail(error, FileAccess::PictureWriting, kSaveVideoImage);
}

}  // namespace

void savePicture(Program& program, FileSystem& fileSystem) {
  ParameterSet& params = program.params;
  SaveReport report(program);
  const auto name =
      takeNumberedFileName(report, params.picDisk, params.picFile, "PIC", kSavePictureName);
  if (name) {  // no drive letter: nothing to write to
    DriveStorage storage(fileSystem, program.driveRoot, report, &program.savedFiles);
    saveVideoImage(program, storage, *name);
  }
  report.send(name);
}

}  // namespace z::files
