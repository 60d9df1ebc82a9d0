#include "files/files.h"

#include <memory>

#include "files/file_commands.h"

namespace z {

void saveParameters(Program& program) { files::saveParameters(program, files::hostFileSystem()); }

void restoreParameters(Program& program) {
  files::restoreParameters(program, files::hostFileSystem());
}

void savePicture(Program& program) { files::savePicture(program, files::hostFileSystem()); }

std::error_code restoreParametersFromPath(Program& program, const std::filesystem::path& path) {
  std::error_code error;
  const std::unique_ptr<files::InputFile> file =
      files::hostFileSystem().openForReading(path, error);
  if (!file) return error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return error;
  if (size > kMaxParameterFileSize) return std::make_error_code(std::errc::file_too_large);
  files::restoreParametersFrom(program, file.get());
  return {};
}

}  // namespace z
