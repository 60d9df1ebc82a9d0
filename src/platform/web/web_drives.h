#pragma once
// The drive folders in the browser's storage (IndexedDB): mounted at kDriveRoot and read
// back before the program starts, written back whenever a save completes, so that saved
// files survive a reload. The page lists them, offers them for download and takes uploads.
namespace z::web {

inline constexpr const char* kDriveRoot = "/drives";

// Waits until the stored files are in place.
void mountDrives();

}  // namespace z::web

// For the page: a picture file as 320 x 200 RGBA pixels in the colours of background 0 and
// palette 0; null when the file is not a picture.
extern "C" const unsigned char* z_picture_rgba(const char* path);
