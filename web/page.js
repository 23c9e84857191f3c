// The page's side of the game: the command line from the address, the save folder kept in
// IndexedDB, the result line shown on the page.

// ?level=3&bonus -> --level 3 --bonus. A run with an end (a replay, a UI script) plays as the
// desktop's headless run does, on the virtual clock, and is drawn as it plays.
Module.arguments = (function () {
  var params = new URLSearchParams(location.search);
  var args = [];
  // Plain ES5: emscripten's minifier mangles newer syntax.
  params.forEach(function (value, key) {
    args.push('--' + key);
    if (value !== '') args.push(value);
  });
  if ((params.has('replay') || params.has('script')) && !params.has('headless')) {
    args.push('--headless');
  }
  return args;
})();

Module.preRun = Module.preRun || [];

// A replay or script outside the packed assets/ is a file on the server beside the page:
// it is fetched into the same path before the game starts.
Module.preRun.push(function () {
  var params = new URLSearchParams(location.search);
  ['replay', 'script'].forEach(function (key) {
    var file = params.get(key);
    if (!file || file.indexOf('assets/') === 0) return;
    var target = '/' + file.replace(/^\/+/, '');
    addRunDependency('fetch ' + target);
    fetch(file)
      .then(function (response) {
        if (!response.ok) throw new Error('HTTP status ' + response.status);
        return response.arrayBuffer();
      })
      .then(function (data) {
        FS.mkdirTree(target.substring(0, target.lastIndexOf('/')) || '/');
        FS.writeFile(target, new Uint8Array(data));
      })
      .catch(function (err) {
        console.error('Could not fetch ' + file + ': ' + err.message);
      })
      .then(function () {
        removeRunDependency('fetch ' + target);
      });
  });
});

Module.preRun.push(function () {
  ENV.XDG_DATA_HOME = '/data';
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('saves');
  FS.syncfs(true, function (err) {
    if (err) console.error('The saved games could not be read: ' + err);
    removeRunDependency('saves');
  });
});

// Copies the save folder to IndexedDB; a call during a copy runs one more after it.
// `Module.persisting()` is true until the last copy asked for has ended.
(function () {
  var running = false;
  var again = false;
  function copy() {
    running = true;
    FS.syncfs(false, function (err) {
      running = false;
      if (err) console.error('The game could not be saved: ' + err);
      if (again) {
        again = false;
        copy();
      }
    });
  }
  Module.persistData = function () {
    if (running) again = true;
    else copy();
  };
  Module.persisting = function () {
    return running || again;
  };
})();

document.addEventListener('visibilitychange', function () {
  if (document.visibilityState === 'hidden') Module.persistData();
});
window.addEventListener('pagehide', function () {
  Module.persistData();
});

Module.showResult = function (line) {
  document.getElementById('outcome').textContent = line;
};
