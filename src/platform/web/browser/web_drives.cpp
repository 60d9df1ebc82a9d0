#include "platform/web/browser/web_drives.h"

#include <emscripten.h>

// The page's side, in its own language (clang-format would break its arrows). The page gets
// the storage one entry at a time: entry(path) is the file or folder at path as it is in
// memory, put(path, entry) stores it, remove(path) forgets it (each calls back with an
// error or null), and storeLocal(path, entry) writes an entry into memory.
// NOLINTBEGIN
// clang-format off
EM_ASYNC_JS(void, z_page_mount_drives, (const char* root), {
  const path = UTF8ToString(root);
  FS.mkdir(path);
  const mount = FS.mount(IDBFS, {}, path).mount;
  await new Promise((done) => FS.syncfs(true, (error) => {
    if (error) console.warn("z: the stored drives could not be read", error);
    done();
  }));
  const withStore = (use, done) => IDBFS.getDB(mount.mountpoint, (error, db) => {
    if (error) return done(error);
    let transaction;
    try {
      transaction = db.transaction([IDBFS.DB_STORE_NAME], "readwrite");
    } catch (e) {
      return done(e);
    }
    transaction.oncomplete = () => done(null);
    transaction.onerror = (event) => {
      done(transaction.error || event.target.error);
      event.preventDefault();
    };
    use(transaction.objectStore(IDBFS.DB_STORE_NAME));
  });
  const ignore = () => {};
  Module.zPage.drivesMounted(path, {
    entry: (file) => {
      let found = null;
      IDBFS.loadLocalEntry(file, (error, entry) => {
        if (error) throw error;
        found = entry;
      });
      return found;
    },
    put: (file, entry, done) =>
      withStore((store) => IDBFS.storeRemoteEntry(store, file, entry, ignore), done),
    remove: (file, done) =>
      withStore((store) => IDBFS.removeRemoteEntry(store, file, ignore), done),
    storeLocal: (file, entry) => IDBFS.storeLocalEntry(file, entry, (error) => {
      if (error) throw error;
    }),
  });
});
// clang-format on
// NOLINTEND

namespace z::web {

void mountDrives() { z_page_mount_drives(kDriveRoot); }

}  // namespace z::web
