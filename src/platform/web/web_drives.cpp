/*
 * Makes the browser's stored files available under kDriveRoot and decodes picture files for the
 * page. The mount suspends its caller until the copy out of IndexedDB has ended; a failed copy is
 * only logged, and the start goes on.
 */
#include "platform/web/web_drives.h"

#include <emscripten.h>

#include <array>
#include <cstdint>
#include <vector>

#include "files/picture_file.h"
#include "platform/headless/screen_image.h"

// The page's side, in its own language (clang-format would break its arrows).
// NOLINTBEGIN
// clang-format off
EM_ASYNC_JS(void, z_page_mount_drives, (const char* root), {
  const path = UTF8ToString(root);
  FS.mkdir(path);
  FS.mount(IDBFS, {}, path);
  await new Promise((done) => FS.syncfs(true, (error) => {
    if (error) console.warn("z: the stored drives could not be read", error);
    done();
  }));
  Module.zPage.drivesMounted(path);
});
// clang-format on
// NOLINTEND

namespace z::web {

void mountDrives() { z_page_mount_drives(kDriveRoot); }

}  // namespace z::web

const unsigned char* z_picture_rgba(const char* path) {
  // Static, so that the returned pointer outlives the call; it holds good until the next picture
  // is decoded.
  static std::vector<std::uint8_t> rgba;
  const z::files::PictureFileRead read = z::files::readPictureFile(path);
  if (!read.image) return nullptr;
  const std::vector<std::uint8_t> rgb =
      z::headless::rgbImage(*read.image, z::headless::pixelColorsFor(0, 0));
  rgba.clear();
  // Three bytes become four with an opaque alpha: 320 x 200 pixels grow from 192000 to 256000
  // bytes.
  for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) {
    rgba.insert(rgba.end(), {rgb[i], rgb[i + 1], rgb[i + 2], 0xFF});
  }
  return rgba.data();
}
