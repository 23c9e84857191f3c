// The page as a phone meets it: a cold load on a throttled phone connection, what it
// downloads, the installed page opening offline, and a new build taking the old one's place.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { serve, phonePage, servedBrowser, ROOT } = require('./harness');

const STEP = { timeout: 180000 };
const WEB = path.resolve(__dirname, '../../web');
// A phone on a 9 Mbit/s line with a mobile network's round trip.
const THROTTLED = { offline: false, latency: 60, downloadThroughput: 9e6 / 8, uploadThroughput: 2e6 / 8 };
const SIZE = JSON.parse(fs.readFileSync(path.join(ROOT, 'size.json'), 'utf8'));
const served = servedBrowser();


/** Milliseconds from the page's start to its mark `name`, once the page has made it. */
async function markTime(page, name, timeout = 60000) {
  await page.waitForFunction((n) => performance.getEntriesByName(n).length > 0, { timeout }, name);
  return page.evaluate((n) => performance.getEntriesByName(n)[0].startTime, name);
}

/** Every response the page receives, with its bytes as they came over the wire. */
async function watchDownloads(page) {
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  const requests = new Map();
  cdp.on('Network.responseReceived', (e) => requests.set(e.requestId, { url: e.response.url }));
  cdp.on('Network.loadingFinished', (e) => {
    const request = requests.get(e.requestId);
    if (request) request.bytes = e.encodedDataLength;
  });
  return { cdp, requests };
}

/** The service worker has kept this build: the cache is complete and the worker in charge. */
async function waitForKeptBuild(page) {
  await page.waitForFunction(
    async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      return registration && registration.active && registration.active.state === 'activated';
    },
    { timeout: 60000, polling: 200 },
  );
}

let coldPage;

test('a cold load on a throttled phone shows a bar within a second, then the splash, then the game', STEP, async (t) => {
  // The browser's own profile, fresh and not a private window: only that one installs.
  coldPage = await phonePage(served.browser);
  const { cdp, requests } = await watchDownloads(coldPage);
  await cdp.send('Network.emulateNetworkConditions', THROTTLED);
  await coldPage.goto(`${served.server.url}game.html`);
  const bar = await markTime(coldPage, 'progress-bar');
  const splash = await markTime(coldPage, 'scene:Boot');
  const painted = await coldPage.evaluate(() =>
    performance.getEntriesByName('first-contentful-paint').map((e) => e.startTime),
  );
  const home = await markTime(coldPage, 'scene:Game', 30000);
  t.diagnostic(`bar ${bar} ms, first paint ${painted} ms, splash ${splash} ms, game ${home} ms`);
  assert.ok(bar <= 1000, `the progress bar showed after ${bar} ms`);
  assert.ok(painted.length === 1 && painted[0] <= 1000, `first paint at ${painted} ms`);
  assert.ok(splash < home, 'the splash comes before the game scene');
  assert.ok(home <= 8000, `the game scene came after ${home} ms`);

  // What came down before the game scene: the files size.json names, as big as it says.
  const fetched = [...requests.values()].filter((r) => r.bytes !== undefined);
  const names = fetched.map((r) => new URL(r.url).pathname.slice(1));
  for (const name of SIZE.files) assert.ok(names.includes(name), `${name} was fetched`);
  const firstScreen = fetched.filter((r) => SIZE.files.includes(new URL(r.url).pathname.slice(1)));
  const bytes = firstScreen.reduce((sum, r) => sum + r.bytes, 0);
  assert.ok(SIZE.first_screen_bytes < 5e6, `the first screen is ${SIZE.first_screen_bytes} bytes`);
  assert.ok(bytes >= SIZE.first_screen_bytes, `${bytes} bytes came down, not fewer than size.json's`);
  assert.ok(bytes < SIZE.first_screen_bytes + 2048 * SIZE.files.length, `${bytes} bytes came down`);
  await cdp.send('Network.emulateNetworkConditions', { ...THROTTLED, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  await cdp.detach();
});

test('the page is installable: a manifest for a full-screen upright app and a service worker', STEP, async () => {
  assert.ok(coldPage, 'the cold load ran');
  await waitForKeptBuild(coldPage);
  const cdp = await coldPage.createCDPSession();
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);
  const { url, errors: manifestErrors } = await cdp.send('Page.getAppManifest');
  assert.equal(new URL(url).pathname, '/manifest.webmanifest');
  assert.deepEqual(manifestErrors, []);
  const manifest = await (await fetch(url)).json();
  assert.equal(manifest.name, 'Ragdoll Rider');
  assert.equal(manifest.display, 'fullscreen');
  assert.equal(manifest.orientation, 'portrait');
  assert.match(manifest.theme_color, /^#[0-9A-Fa-f]{6}$/);
  assert.deepEqual(manifest.icons.map((i) => i.sizes).sort(), ['192x192', '512x512', '512x512']);
  await cdp.detach();
});

test('a second visit opens offline and reaches the game scene from the kept build', STEP, async () => {
  assert.ok(coldPage, 'the cold load ran');
  await waitForKeptBuild(coldPage);
  const fromNetwork = [];
  coldPage.on('response', (r) => {
    if (!r.fromServiceWorker() && !r.url().startsWith('data:')) fromNetwork.push(r.url());
  });
  await coldPage.setOfflineMode(true);
  await coldPage.goto(`${served.server.url}game.html?from=home-screen`);
  const home = await markTime(coldPage, 'scene:Game', 30000);
  assert.ok(home <= 8000, `the game scene came after ${home} ms`);
  assert.deepEqual(fromNetwork, [], 'nothing came from the network');
  await coldPage.close();
  coldPage = undefined;
});

/** A copy of the build whose game.js says `mark`, finished again as a new build would be. */
function buildCopy(dir, mark) {
  fs.mkdirSync(dir);
  for (const entry of fs.readdirSync(ROOT, { withFileTypes: true })) {
    if (entry.isFile()) fs.copyFileSync(path.join(ROOT, entry.name), path.join(dir, entry.name));
  }
  fs.appendFileSync(path.join(dir, 'game.js'), `\nself.buildMark = '${mark}';\n`);
  execFileSync('python3', [path.resolve(__dirname, '../../tools/web/finish_page.py'), dir, WEB]);
}

test('a new build replaces the kept one on the next visit, and a half-copied one never does', STEP, async () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'rider-builds-'));
  const site = path.join(dir, 'site');
  try {
    buildCopy(site, 'A');
    const own = await serve(site);
    const context = await served.browser.createBrowserContext();
    const visit = async () => {
      const page = await phonePage(context);
      await page.goto(`${own.url}game.html`);
      await markTime(page, 'scene:Boot');
      return page;
    };
    const mark = (page) => page.evaluate(() => self.buildMark);
    const caches = (page) => page.evaluate(() => caches.keys());

    const first = await visit();
    assert.equal(await mark(first), 'A');
    await waitForKeptBuild(first);
    const [kept] = await caches(first);
    await first.close();

    // A server caught half-way through an update: new worker, old wasm. It is never kept.
    const half = path.join(dir, 'half');
    buildCopy(half, 'B');
    fs.copyFileSync(path.join(site, 'sw.js'), path.join(dir, 'sw-A.js'));
    fs.copyFileSync(path.join(half, 'sw.js'), path.join(site, 'sw.js'));
    fs.rmSync(path.join(site, 'sw.js.gz'));
    const mixed = await visit();
    assert.equal(await mark(mixed), 'A', 'the kept build still runs');
    await mixed.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update().catch(() => {}));
    await new Promise((r) => setTimeout(r, 3000));
    assert.deepEqual(await caches(mixed), [kept], 'the half-copied build was not kept');
    await mixed.close();

    // The whole new build: kept while A plays, taken over on the visit after.
    fs.cpSync(half, site, { recursive: true });
    const during = await visit();
    assert.equal(await mark(during), 'A');
    await during.waitForFunction(
      async () => !!(await navigator.serviceWorker.getRegistration()).waiting,
      { timeout: 60000, polling: 200 },
    );
    await during.close();
    const next = await visit();
    await next.waitForFunction(() => self.buildMark === 'B', { timeout: 30000 });
    await markTime(next, 'scene:Game', 30000);
    const after = await caches(next);
    assert.equal(after.length, 1);
    assert.notEqual(after[0], kept, 'the old build is gone');
    await context.close();
    await own.close();
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
});

test('the first tap asks for full screen, and a level being played keeps the screen on', STEP, async () => {
  const context = await served.browser.createBrowserContext();
  const page = await phonePage(context);
  // The phone's screen lock, as the page would meet it.
  await page.evaluateOnNewDocument(() => {
    window.wakeLocks = [];
    Object.defineProperty(navigator, 'wakeLock', {
      value: {
        request: async (kind) => {
          const sentinel = new EventTarget();
          sentinel.kind = kind;
          sentinel.released = false;
          sentinel.release = async () => {
            sentinel.released = true;
            sentinel.dispatchEvent(new Event('release'));
          };
          window.wakeLocks.push(sentinel);
          return sentinel;
        },
      },
    });
  });
  await page.goto(`${served.server.url}game.html?level=1`);
  await markTime(page, 'scene:Game');
  await page.waitForFunction(() => window.wakeLocks.some((l) => !l.released), { timeout: 30000 });
  assert.deepEqual(await page.evaluate(() => window.wakeLocks.map((l) => l.kind)), ['screen']);
  assert.equal(await page.evaluate(() => document.fullscreenElement), null);
  await page.touchscreen.tap(200, 450);
  await page.waitForFunction(() => document.fullscreenElement === document.documentElement, {
    timeout: 10000,
  });
  // Hidden, the lock goes; back in view with the level still on, it is taken again.
  const setVisible = (visible) =>
    page.evaluate((v) => {
      Object.defineProperty(document, 'visibilityState', { value: v ? 'visible' : 'hidden', configurable: true });
      Object.defineProperty(document, 'hidden', { value: !v, configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, visible);
  await setVisible(false);
  await page.waitForFunction(() => window.wakeLocks.every((l) => l.released), { timeout: 10000 });
  await setVisible(true);
  await page.waitForFunction(() => window.wakeLocks.length === 2 && !window.wakeLocks[1].released, {
    timeout: 10000,
  });
  await context.close();
});
