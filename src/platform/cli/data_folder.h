#pragma once
// Where z keeps its files: one folder per drive letter (A/ holds A:Z0.PRM) and screenshots/,
// in the data folder. It is the folder given with --drives, else $Z_DRIVES, else
// $XDG_DATA_HOME/z, else ~/.local/share/z.
#include <filesystem>
#include <optional>

namespace z::cli {

struct DataFolderSources {
  std::optional<std::filesystem::path> drivesOption;
  const char* zDrives = nullptr;      // $Z_DRIVES
  const char* xdgDataHome = nullptr;  // $XDG_DATA_HOME
  const char* home = nullptr;         // $HOME, or the account's home folder
};

std::filesystem::path dataFolder(const DataFolderSources& sources);

// The sources of this process: its environment and the account's home folder.
DataFolderSources environmentDataFolderSources(std::optional<std::filesystem::path> option);

inline constexpr char kScreenshotFolder[] = "screenshots";

}  // namespace z::cli
