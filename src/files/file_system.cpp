/*
 * Defines one storage error in a category of its own, so that its value 1 is not mistaken for an
 * errno number.
 */
#include "files/file_system.h"

#include <string>

namespace z::files {
namespace {

class StorageCategory final : public std::error_category {
 public:
  const char* name() const noexcept override { return "storage"; }
  std::string message(int /*value*/) const override {
    return "not a plain file (a device, a FIFO or a link leading nowhere)";
  }
};

const StorageCategory& storageCategory() {
  // Error categories compare by address, so both functions below must share this single instance.
  static const StorageCategory category;
  return category;
}

}  // namespace

std::error_code notAPlainFileError() { return {1, storageCategory()}; }

bool isNotAPlainFileError(std::error_code error) { return error == notAPlainFileError(); }

}  // namespace z::files
