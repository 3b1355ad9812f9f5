/*
 * Bridges C++ to Emscripten's file system: mounting starts an asynchronous load from IndexedDB,
 * whose callback sets a flag on Module that C++ polls, and saves run the sync the other way. The
 * state of a running sync also lives on Module, so that overlapping saves share it.
 */
#if defined(__EMSCRIPTEN__)

#include "platform/web/PersistentStorage.hpp"

#include <emscripten.h>

namespace plat::web {

namespace {

EM_JS(void, mountIdbfs, (const char* folder), {
  const path = UTF8ToString(folder);
  const done = function(err) {
    if (err) console.warn('saved games unavailable: ' + err);
    Module.platStorageReady = true;
  };
  try {
    // The mount point must exist before FS.mount can attach IDBFS to it.
    FS.mkdirTree(path);
    FS.mount(IDBFS, {}, path);
  } catch (e) {
    done(e);
    return;
  }
  FS.syncfs(true, done);
});

// The first save also asks the browser to keep the site's storage when space runs
// short (navigator.storage.persist): once, so that a browser that prompts asks once.
EM_JS(void, syncIdbfs, (int saved), {
  const state = Module.platSync || (Module.platSync = {running: false, again: false, askedToPersist: false});
  if (saved && !state.askedToPersist) {
    state.askedToPersist = true;
    if (navigator.storage && navigator.storage.persist) {
      navigator.storage.persist().then(function(granted) { Module.platStoragePersisted = granted; },
                                       function() { Module.platStoragePersisted = false; });
    }
  }
  if (state.running) {
    state.again = true;
    return;
  }
  const run = function() {
    state.running = true;
    // Cleared before the write starts, so that a call arriving during it is noticed: three calls
    // during one write set the flag three times and cost one further write.
    state.again = false;
    FS.syncfs(false, function(err) {
      if (err) console.warn('saving to IndexedDB failed: ' + err);
      state.running = false;
      if (state.again) run();
    });
  };
  run();
});

EM_JS(int, idbfsLoaded, (), { return Module.platStorageReady ? 1 : 0; });

}  // namespace

void mountPersistentFolder(const char* folder) { mountIdbfs(folder); }

bool persistentFolderReady() { return idbfsLoaded() != 0; }

void persistFiles() { syncIdbfs(1); }

void flushFiles() { syncIdbfs(0); }

}  // namespace plat::web

#endif
