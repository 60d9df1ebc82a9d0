#include "platform/cli/data_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>
#include <utility>

namespace z::cli {
namespace {

bool given(const char* value) { return value != nullptr && *value != '\0'; }

const char* accountHome() {
  const passwd* account = ::getpwuid(::getuid());
  return account != nullptr ? account->pw_dir : nullptr;
}

}  // namespace

std::filesystem::path dataFolder(const DataFolderSources& sources) {
  if (sources.drivesOption) return *sources.drivesOption;
  if (given(sources.zDrives)) return sources.zDrives;
  // A relative XDG_DATA_HOME is invalid and ignored.
  if (given(sources.xdgDataHome) && std::string_view(sources.xdgDataHome).starts_with('/')) {
    return std::filesystem::path(sources.xdgDataHome) / "z";
  }
  if (given(sources.home)) return std::filesystem::path(sources.home) / ".local" / "share" / "z";
  // With no home at all, the working folder, as before there was a data folder.
  return ".";
}

DataFolderSources environmentDataFolderSources(std::optional<std::filesystem::path> option) {
  const char* home = std::getenv("HOME");
  return {std::move(option), std::getenv("Z_DRIVES"), std::getenv("XDG_DATA_HOME"),
          given(home) ? home : accountHome()};
}

}  // namespace z::cli
