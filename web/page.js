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
  if (Module.sharedRun) Module.offerLevel(Module.sharedRun);
};

// A few words over the game for a few seconds, or with a button until it is pressed.
Module.showNotice = function (text, button, action) {
  var notice = document.getElementById('notice');
  notice.textContent = text;
  notice.style.display = 'block';
  if (!button) {
    setTimeout(function () {
      notice.style.display = 'none';
    }, 4000);
    return;
  }
  var press = document.createElement('button');
  press.textContent = button;
  press.addEventListener('click', action);
  notice.appendChild(document.createElement('br'));
  notice.appendChild(press);
};

// A run passed on as a link: its replay, deflated, in URL-safe base64 after "#run=" in the
// address's fragment, which never reaches a server.
(function () {
  var KEY = '#run=';
  var FILE = '/shared/run.json';
  // Far more than any run's keys: a link that inflates past it is not a run.
  var MOST = 1 << 20;
  var BAD_LINK = 'This link holds no run this game can play.';
  var NOTICE = 'rider-notice';

  function toBase64Url(bytes) {
    var text = '';
    for (var i = 0; i < bytes.length; i++) text += String.fromCharCode(bytes[i]);
    return btoa(text).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
  }
  function fromBase64Url(text) {
    if (!/^[A-Za-z0-9_-]+$/.test(text)) throw new Error('not URL-safe base64');
    var bytes = atob(text.replace(/-/g, '+').replace(/_/g, '/'));
    var out = new Uint8Array(bytes.length);
    for (var i = 0; i < bytes.length; i++) out[i] = bytes.charCodeAt(i);
    return out;
  }
  // All of `bytes` through the (de)compression `stream`, stopping past MOST bytes.
  function through(bytes, stream) {
    var reader = new Blob([bytes]).stream().pipeThrough(stream).getReader();
    var chunks = [];
    var size = 0;
    function next() {
      return reader.read().then(function (chunk) {
        if (chunk.done) return new Blob(chunks).arrayBuffer();
        size += chunk.value.length;
        if (size > MOST) throw new Error('too big to be a run');
        chunks.push(chunk.value);
        return next();
      });
    }
    return next().then(function (buffer) {
      return new Uint8Array(buffer);
    });
  }

  /** The link that plays `replay` (a replay's JSON text); resolves to the address. */
  Module.runLink = function (replay) {
    var packed = through(new TextEncoder().encode(replay), new CompressionStream('deflate-raw'));
    return packed.then(function (bytes) {
      return location.origin + location.pathname + KEY + toBase64Url(bytes);
    });
  };

  /** The replay a link's fragment carries, as JSON text; rejects when it carries none. */
  Module.runFromLink = function (fragment) {
    return Promise.resolve()
      .then(function () {
        return through(fromBase64Url(fragment.slice(KEY.length)), new DecompressionStream('deflate-raw'));
      })
      .then(function (bytes) {
        var text = new TextDecoder('utf-8', { fatal: true }).decode(bytes);
        var run = JSON.parse(text);
        if (!run || typeof run.level !== 'number') throw new Error('no level');
        return { text: text, level: run.level, bonus: run.bonus === true };
      });
  };

  // The result screen's share button: the system's share sheet, else the clipboard.
  Module.shareRun = function (replay) {
    Module.runLink(replay)
      .then(function (link) {
        if (navigator.share) {
          return navigator.share({ title: document.title, url: link }).catch(function (err) {
            if (err.name !== 'AbortError') throw err;
          });
        }
        return navigator.clipboard.writeText(link).then(function () {
          Module.showNotice('The link to this run is copied.');
        });
      })
      .catch(function (err) {
        console.error('The run could not be passed on: ' + err.message);
      });
  };

  Module.offerLevel = function (run) {
    Module.showNotice('That was a friend\'s run.', 'Try this level', function () {
      location.href = location.pathname + '?level=' + run.level + (run.bonus ? '&bonus' : '');
    });
  };

  // Goes home with a word on why: the game that was to play the run has ended.
  function homeWithNotice() {
    sessionStorage.setItem(NOTICE, BAD_LINK);
    location.replace(location.pathname);
  }

  var left = sessionStorage.getItem(NOTICE);
  if (left) {
    sessionStorage.removeItem(NOTICE);
    Module.showNotice(left);
  }
  if (location.hash.indexOf(KEY) !== 0) return;
  // A link plays its run as a replay does, against the player's own best.
  Module.preRun.push(function () {
    addRunDependency('shared run');
    Module.runFromLink(location.hash)
      .then(
        function (run) {
          FS.mkdirTree(FILE.substring(0, FILE.lastIndexOf('/')));
          FS.writeFile(FILE, run.text);
          Module.sharedRun = run;
          Module.arguments.push('--replay', FILE, '--ghost');
          if (Module.arguments.indexOf('--headless') < 0) Module.arguments.push('--headless');
        },
        function (err) {
          console.error('The link holds no run: ' + err.message);
          history.replaceState(null, '', location.pathname + location.search);
          Module.showNotice(BAD_LINK);
        }
      )
      .then(function () {
        removeRunDependency('shared run');
      });
  });
  // A run the game refused (a level this build lacks, keys that do not read) ends main at once
  // with a status; a run that plays leaves main to the frame loop, with none.
  Module.postRun = Module.postRun || [];
  Module.postRun.push(function () {
    if (Module.sharedRun && EXITSTATUS) homeWithNotice();
  });
})();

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

// A page whose main draws no scene (the bench page, a command line the game refused) loses
// the bar too, once its first frames are out.
Module.postRun = Module.postRun || [];
Module.postRun.push(function () {
  requestAnimationFrame(function () {
    requestAnimationFrame(function () {
      if (Module.hideBoot) Module.hideBoot();
    });
  });
});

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

// The screen stays on while a level is played. A hidden page lets the lock go (as the
// browser would) and asks for it again on coming back.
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
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'visible') take();
    else if (lock) lock.release();
  });
})();
