#include "platform/web/browser/web_drives.h"

#include <emscripten.h>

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
