#pragma once

namespace plat::web {

// The browser keeps files only in IndexedDB: the game's data folder is an IDBFS
// mount, filled from IndexedDB before the game starts and written back after each save.

// Mounts the folder and starts loading what IndexedDB holds for it.
void mountPersistentFolder(const char* folder);
// True once that load has finished, also when the browser refused storage (the game
// then runs, and its saves last until the page is closed).
bool persistentFolderReady();

// Starts writing the mounted folders back to IndexedDB; a write still running is
// followed by one more, so that the last save always lands. The first call also asks
// the browser, once, to keep the storage persistent.
void persistFiles();
// The same write, without the request: for a page about to be hidden or frozen.
void flushFiles();

}  // namespace plat::web
