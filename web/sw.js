// Keeps one build of the game's files so the page opens offline. Each build has a cache of
// its own, filled whole or not at all: a file whose bytes are not this build's fails the
// install, and the last complete build keeps serving. The page asks a waiting build to take
// over before it fetches any game file, so one page never runs files of two builds.
'use strict';
// The build's version and its files' SHA-256, filled in when the page is built.
const BUILD = /*BUILD*/null;
const CACHE = `rider-${BUILD.version}`;
const FILES = Object.keys(BUILD.files);

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, '0')).join('');
}

/** This build's `name` from the network (revalidating what the browser has), checked. */
async function fetchChecked(name) {
  const response = await fetch(name, { cache: 'no-cache' });
  if (!response.ok) throw new Error(`${name}: HTTP status ${response.status}`);
  const digest = hex(await crypto.subtle.digest('SHA-256', await response.clone().arrayBuffer()));
  if (digest !== BUILD.files[name]) throw new Error(`${name} is not from build ${BUILD.version}`);
  return response;
}

self.addEventListener('install', (event) => {
  event.waitUntil(
    (async () => {
      const responses = await Promise.all(FILES.map(fetchChecked));
      const cache = await caches.open(CACHE);
      await Promise.all(FILES.map((name, i) => cache.put(name, responses[i])));
    })().catch(async (err) => {
      await caches.delete(CACHE);
      throw err;
    }),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    (async () => {
      for (const name of await caches.keys()) {
        if (name.startsWith('rider-') && name !== CACHE) await caches.delete(name);
      }
      await self.clients.claim();
    })(),
  );
});

// The page's own question: take over now (it has fetched nothing of the game yet).
self.addEventListener('message', (event) => {
  if (event.data === 'take-over') self.skipWaiting();
});

// The game's files come from this build's cache; the address's query and fragment are the
// game's command line, not part of the file's name. Anything else goes to the network.
self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== location.origin) return;
  const name = url.pathname.slice(new URL('./', location.href).pathname.length);
  if (!FILES.includes(name)) return;
  event.respondWith(
    caches
      .open(CACHE)
      .then((cache) => cache.match(name))
      .then((hit) => hit || fetch(event.request)),
  );
});
