// Any bytes as a parameter file on drive A, restored: no crash, no hang, no read outside
// the file's bytes, and whatever happens the restore ends as it always does.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "files/file_commands.h"
#include "model/program.h"
#include "shell/commands.h"
#include "support/memory_input_file.h"
#include "support/test_host.h"

namespace {

// A drive that holds one file, served from memory in small pieces; it cannot be written.
class OneFileDrive final : public z::files::FileSystem {
 public:
  OneFileDrive(const std::uint8_t* data, std::size_t size) : bytes_(data, data + size) {}
  std::unique_ptr<z::files::InputFile> openForReading(const std::filesystem::path&,
                                                      std::error_code&) override {
    return std::make_unique<z::test::MemoryInputFile>(bytes_, 5);
  }
  std::error_code makeFolder(const std::filesystem::path&) override {
    return std::make_error_code(std::errc::read_only_file_system);
  }
  std::unique_ptr<z::files::OutputFile> createReplacing(const std::filesystem::path&,
                                                        std::error_code& error) override {
    error = std::make_error_code(std::errc::read_only_file_system);
    return nullptr;
  }

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  z::test::TestHost host;
  z::Program program(host, "/nonexistent-drive-root");
  program.display.screen.setScreenMode(z::kGraphicsMode);
  OneFileDrive drive(data, size);
  z::files::restoreParameters(program, drive);
  // What "r" does after reading: the patterns start again from the restored values.
  z::settleRestoredParameters(program);
  const bool ringEmptied = program.ring.slot(1).mode == -1 && program.ring.slot(40).mode == -1;
  if (program.params.restoreFile != 1 || !ringEmptied) std::abort();
  return 0;
}
