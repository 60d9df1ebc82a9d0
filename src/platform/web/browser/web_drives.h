#pragma once
// The drive folders in the browser's storage (IndexedDB): mounted at kDriveRoot and read
// back before the program starts. The page writes each file a save completes (and deletes
// each file removed) one by one, so that pages open side by side never undo each other's
// saves, and saved files survive a reload. The page lists them, offers them for download
// and takes uploads.
namespace z::web {

inline constexpr const char* kDriveRoot = "/drives";

// Waits until the stored files are in place.
void mountDrives();

}  // namespace z::web
