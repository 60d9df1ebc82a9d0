#pragma once
// The files a run has put in place itself, each known as the system tells files apart: a
// later file under the same name (another run's save) or the same file changed since is
// another file, however it is named.
#include <cstdint>
#include <set>
#include <tuple>

namespace z {

struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t modifiedSeconds = 0;
  std::int64_t modifiedNanoseconds = 0;

  friend bool operator<(const FileIdentity& a, const FileIdentity& b) {
    return std::tie(a.device, a.inode, a.modifiedSeconds, a.modifiedNanoseconds) <
           std::tie(b.device, b.inode, b.modifiedSeconds, b.modifiedNanoseconds);
  }
};

using SavedFiles = std::set<FileIdentity>;

}  // namespace z
