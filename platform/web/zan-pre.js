// Runs inside zan.js before the game starts (emcc --pre-js): the game's
// command line from the page's address, and the data folder kept in the
// browser's storage (IndexedDB, through Emscripten's IDBFS).
//
// The address may name
//   data=NAME     a data folder of its own ("/zan-NAME" instead of the
//                 player's "/zan"; letters, digits, '-' and '_'), a separate
//                 store in the browser's storage
//   script=TEXT   script lines for the game (--script, see README.md); only
//                 with data=NAME, so that a link can never play on the
//                 player's own progress
//
// The folder is filled from IndexedDB before main() runs. After each change
// the game asks for a copy back (BrowserStorage.h calls zanStorageChanged):
// one copy runs at a time, and a change during it starts another when it
// ends, so every change that went through is followed by a copy of it. The
// reason the last copy failed (or why the browser gives no storage at all)
// is what zanStorageChanged answers; the page shows it too
// (Module.zanStorageStatus).
(function () {
  var query = new URLSearchParams(location.search);
  var name = query.get("data");
  var own = name !== null && /^[A-Za-z0-9_-]{1,40}$/.test(name);
  var folder = own ? "/zan-" + name : "/zan";
  var script = query.get("script");
  var args = (Module.arguments = Module.arguments || []);
  if (name !== null && !own) console.warn("data=" + name + " is not a folder name (letters, digits, - and _): using the player's own folder");
  if (script !== null && !own) {
    console.warn("script= needs data=NAME beside it: the script is ignored");
    script = null;
  }

  var storage = { problem: null, unavailable: false, copying: false, again: false };
  function describe(error) {
    if (!error) return "";
    return String(error.message || error.name || error.errno || error);
  }
  function copyBack() {
    storage.copying = true;
    storage.again = false;
    FS.syncfs(false, function (error) {
      storage.copying = false;
      var problem = error ? "the browser refused to keep it: " + describe(error) : null;
      if (problem !== storage.problem && Module.zanStorageStatus) Module.zanStorageStatus(problem, false);
      storage.problem = problem;
      if (storage.again) copyBack();
    });
  }

  Module.zanDataFolder = folder;
  // Called by the game after each change to a file in its folder.
  Module.zanStorageChanged = function () {
    if (storage.unavailable) return storage.problem;
    if (storage.copying) storage.again = true;
    else copyBack();
    return storage.problem;
  };
  // No copy running or waiting (for tests and measurements).
  Module.zanStorageIdle = function () { return !storage.copying && !storage.again; };

  Module.preRun = [].concat(Module.preRun || []);
  Module.preRun.push(function () {
    ENV.ZAN_DATA_DIR = folder;
    ENV.ZAN_CONTENT_DIR = "/content";
    if (script !== null) {
      FS.writeFile("/zan-script.txt", script);
      args.push("--script", "/zan-script.txt");
    }
    FS.mkdir(folder);
    FS.mount(IDBFS, {}, folder);
    addRunDependency("zan-storage");
    var filled = false;
    function done(error) {
      if (filled) return;
      filled = true;
      if (error) {
        storage.unavailable = true;
        storage.problem = "this browser keeps no data for the page (" + describe(error) + ")";
        console.warn("Storage: " + storage.problem + "; the game plays on without saving");
        if (Module.zanStorageStatus) Module.zanStorageStatus(storage.problem, true);
      }
      removeRunDependency("zan-storage");
    }
    try {
      if (typeof indexedDB === "undefined" || !indexedDB) throw new Error("IndexedDB is not available");
      FS.syncfs(true, done);
    } catch (error) {
      done(error);
    }
  });
})();
