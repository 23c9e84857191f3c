// The page's side of the game: the command line from the address, the save folder kept in
// IndexedDB, the result line shown on the page, the loading bar's count of the code's bytes,
// the service worker, full screen and the screen kept on.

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

// The data package reports its own progress; the code is counted here as it arrives, and
// still compiled while it streams in.
Module.instantiateWasm = function (imports, done) {
  function counted(response) {
    if (!response.body || typeof ReadableStream === 'undefined') return response;
    var reader = response.body.getReader();
    var received = Module.received || {};
    received.code = 0;
    var stream = new ReadableStream({
      pull: function (controller) {
        return reader.read().then(function (chunk) {
          if (chunk.done) return controller.close();
          received.code += chunk.value.length;
          controller.enqueue(chunk.value);
        });
      },
    });
    return new Response(stream, { headers: { 'Content-Type': 'application/wasm' } });
  }
  fetch(wasmBinaryFile, { credentials: 'same-origin' })
    .then(function (response) {
      if (!response.ok) throw new Error('HTTP status ' + response.status);
      return WebAssembly.instantiateStreaming(counted(response), imports);
    })
    .then(
      function (result) {
        done(result.instance, result.module);
      },
      function (err) {
        abort('The game could not be loaded: ' + err.message);
      }
    );
  return {};
};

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

// The game's first frame is on screen: the page's own bar goes, and the service worker
// (once the game's files are in the browser's cache, so it fetches them again from there)
// keeps this build for the next visit.
Module.showScene = function (scene) {
  document.body.setAttribute('data-scene', scene);
  performance.mark('scene:' + scene);
  if (Module.hideBoot) Module.hideBoot();
  if (Module.workerAsked || !navigator.serviceWorker) return;
  Module.workerAsked = true;
  navigator.serviceWorker.register('sw.js').catch(function (err) {
    console.error('The game cannot be kept for offline play: ' + err.message);
  });
};

// Full screen and upright on the first tap, where the browser lets a page ask (an installed
// page opens full screen already).
(function () {
  function ask() {
    var root = document.documentElement;
    if (document.fullscreenElement || !root.requestFullscreen) return;
    window.removeEventListener('pointerup', ask, true);
    window.removeEventListener('keydown', ask, true);
    root
      .requestFullscreen({ navigationUI: 'hide' })
      .then(function () {
        if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('portrait');
      })
      .catch(function () {});
  }
  window.addEventListener('pointerup', ask, true);
  window.addEventListener('keydown', ask, true);
})();

// The screen stays on while a level is played. The browser lets the lock go when the page
// is hidden; it is asked for again on coming back.
(function () {
  var wanted = false;
  var lock = null;
  function take() {
    if (!wanted || lock || !navigator.wakeLock || document.visibilityState !== 'visible') return;
    navigator.wakeLock.request('screen').then(
      function (sentinel) {
        lock = sentinel;
        sentinel.addEventListener('release', function () {
          lock = null;
        });
        if (!wanted) sentinel.release();
      },
      function () {}
    );
  }
  Module.keepScreenAwake = function (awake) {
    wanted = awake;
    if (awake) take();
    else if (lock) lock.release();
  };
  Module.screenKeptAwake = function () {
    return lock !== null;
  };
  document.addEventListener('visibilitychange', take);
})();
