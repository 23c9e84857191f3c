// The browser build in a phone's browser: headless chromium in a phone profile against
// build-web/ served on 127.0.0.1.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { phonePage, servedBrowser, PHONE } = require('./harness');

const STEP = { timeout: 180000 };
const DESKTOP_GAME = process.env.GAME_BINARY || path.resolve(__dirname, '../../build/game');
const served = servedBrowser();


/** A fresh browser profile (its own IndexedDB) with one phone page at `query`. */
async function open(query) {
  const context = await served.browser.createBrowserContext();
  const page = await phonePage(context);
  await page.goto(`${served.server.url}game.html${query}`);
  return page;
}

async function waitForLine(page, pattern, timeout = 60000) {
  const deadline = Date.now() + timeout;
  while (Date.now() < deadline) {
    const line = page.lines.find((l) => pattern.test(l));
    if (line) return line;
    await new Promise((r) => setTimeout(r, 100));
  }
  assert.fail(`no console line matched ${pattern}; the page said:\n${page.lines.join('\n')}`);
}

/** The result line of a headless run, once the page shows it. */
async function outcome(page) {
  await page.waitForFunction(() => document.getElementById('outcome').textContent !== '', {
    timeout: 150000,
  });
  return JSON.parse(await page.$eval('#outcome', (e) => e.textContent));
}

/** Where a point of the game's canvas lands on the phone's, in CSS pixels: the canvas takes the
 * phone's shape, 540 canvas pixels across and as many down as the phone is tall for it. */
function onPhone(x, y) {
  const scale = PHONE.width / 540;
  return { x: x * scale, y: y * scale };
}

test('the page fills the phone at its pixel density and fetches its remote configuration', STEP, async () => {
  const page = await open(`?remote-config=${served.server.url}fixtures/remote-config.json`);
  await waitForLine(page, /Remote data loaded and ready/);
  const size = await page.$eval('#canvas', (c) => [c.width, c.height]);
  assert.deepEqual(size, [
    Math.floor(PHONE.width * PHONE.deviceScaleFactor),
    Math.floor(PHONE.height * PHONE.deviceScaleFactor),
  ]);
  // No bars: the canvas takes the phone's shape rather than a 9:16 box inside it.
  // (Device pixels are whole, so the height may round either way by one.)
  const tall = Math.round((540 * PHONE.height) / PHONE.width);
  await waitForLine(page, new RegExp(`canvas: 540x(${tall - 1}|${tall}|${tall + 1}) `));
  const failures = page.lines.filter((l) => /pageerror|abort|Aborted|exception/i.test(l));
  assert.deepEqual(failures, []);
  await page.browserContext().close();
});

// The game's event log in the page's data folder.
function eventLogHas(wanted) {
  const file = '/data/ragdoll-rider/events.jsonl';
  return (
    Module.FS.analyzePath(file).exists &&
    Module.FS.readFile(file, { encoding: 'utf8' }).includes(`"name":"${wanted}"`)
  );
}

const hasEvent = (page, name) => page.evaluate(eventLogHas, name);

/** Resolves once the game's event log holds an event `name`. */
async function waitForEvent(page, name, timeout = 30000) {
  await page.waitForFunction(eventLogHas, { timeout }, name);
}

/** The centre of a top-anchored element of the ad test screen, where the phone shows it. */
function adsDemoElement(name) {
  const file = path.resolve(__dirname, '../../assets/ui/demo/PanelAdsDemo.json');
  const screen = JSON.parse(fs.readFileSync(file, 'utf8'));
  const element = screen.children.find((c) => c.name === name);
  assert.ok(element, `the ad test screen has no ${name}`);
  assert.equal(element.anchor, 'top', `${name} is placed from the top edge`);
  assert.equal(element.pivot, undefined, `${name} is placed by its centre`);
  return onPhone(270 + element.pos[0], element.pos[1]);
}

const REWARDED_BUTTON = adsDemoElement('btnRewarded');
const ADS = 'ads-fill=1&ads-latency=0.2&ads-reward-after=0.5&ads-close-after=0.5';

const audioState = (page) => page.evaluate(() => Module.SDL2.audioContext.state);

test('a tap on the phone reaches the game, starts its sound and vibrates', STEP, async () => {
  const context = await served.browser.createBrowserContext();
  const page = await phonePage(context);
  // The phone's motor, as the page would drive it.
  await page.evaluateOnNewDocument(() => {
    window.vibrations = [];
    navigator.vibrate = (ms) => window.vibrations.push(ms) > 0;
  });
  await page.goto(`${served.server.url}game.html?ads-demo&${ADS}`);
  await waitForLine(page, /Rewarded ad loaded/);
  assert.equal(await audioState(page), 'suspended', 'no sound before the player touches the page');
  await page.touchscreen.tap(REWARDED_BUTTON.x, REWARDED_BUTTON.y);
  await waitForEvent(page, 'rewarded_call_show');
  await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running', { timeout: 10000 });
  await waitForLine(page, /^\[debug\] haptic: LightImpact$/);
  assert.deepEqual(await page.evaluate(() => window.vibrations), [25], 'one light buzz for the tap');
  await page.browserContext().close();
});

test("a second finger does not take the first one's button", STEP, async () => {
  const page = await open(`?ads-demo&${ADS}`);
  await waitForLine(page, /Rewarded ad loaded/);
  // A button acts when its own finger lifts on it, whatever other fingers do meanwhile.
  const first = await page.touchscreen.touchStart(REWARDED_BUTTON.x, REWARDED_BUTTON.y);
  const card = adsDemoElement('Card');
  const second = await page.touchscreen.touchStart(card.x, card.y);
  await second.end();
  await new Promise((r) => setTimeout(r, 500));
  assert.equal(await hasEvent(page, 'rewarded_call_show'), false, 'nothing acts before a lift on it');
  await first.end();
  await waitForEvent(page, 'rewarded_call_show');
  await page.browserContext().close();
});

/** The desktop build's result line for the same command line. */
function desktopLine(args) {
  const dataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'rider-desktop-'));
  try {
    const out = execFileSync(DESKTOP_GAME, ['--headless', ...args, '--data-dir', dataDir], {
      cwd: path.resolve(__dirname, '../..'),
      stdio: ['ignore', 'pipe', 'ignore'],
    });
    return JSON.parse(out.toString());
  } finally {
    fs.rmSync(dataDir, { recursive: true, force: true });
  }
}

// The tutorial's solution, and a crash: a lose ends on the worker timer's wait.
for (const [replay, result] of [
  ['assets/replays/map-0.json', 'win'],
  ['assets/replays/crash-1.json', 'lose'],
]) {
  test(`${replay} ends in a ${result} with the desktop build's outcome line`, STEP, async () => {
    const page = await open(`?replay=${replay}`);
    const line = await outcome(page);
    assert.equal(line.result, result);
    // The world hash digests the bodies' float bits. The page's C library rounds sinf, cosf
    // and atan2f one unit in the last place differently from the desktop's for about one
    // input in a hundred, and Box2D calls them for every body on every step, so the bits
    // part while the run itself (result, time, broken parts) stays the desktop's.
    const { hash, ...run } = line;
    const { hash: desktopHash, ...desktopRun } = desktopLine(['--replay', replay]);
    assert.deepEqual(run, desktopRun);
    assert.match(hash, /^[0-9a-f]{16}$/);
    assert.match(desktopHash, /^[0-9a-f]{16}$/);
    assert.ok(page.lines.includes(JSON.stringify(line)), 'the outcome line is on the console too');
    await page.browserContext().close();
  });
}

/** The ad test screen's coin counter as the phone shows it. */
async function coinCounter(page) {
  const from = onPhone(50, 20);
  const to = onPhone(280, 86);
  return page.screenshot({ clip: { x: from.x, y: from.y, width: to.x - from.x, height: to.y - from.y } });
}

function hidePage(page) {
  return page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
    Object.defineProperty(document, 'hidden', { value: true, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  });
}

test('coins won before the page is hidden are there after a reload', STEP, async () => {
  const fresh = await open('?ads-demo');
  await waitForLine(fresh, /SetUserproperties:level-/);
  await new Promise((r) => setTimeout(r, 2000));
  const none = await coinCounter(fresh);
  await fresh.browserContext().close();

  // The test ad closes itself in a headless run; the run ends long after.
  const page = await open(`?ads-demo&headless&seconds=600&${ADS}`);
  await waitForLine(page, /Rewarded ad loaded/);
  await page.touchscreen.tap(REWARDED_BUTTON.x, REWARDED_BUTTON.y);
  await waitForEvent(page, 'rewarded_call_show');
  await new Promise((r) => setTimeout(r, 5000));
  const won = await coinCounter(page);
  assert.notDeepEqual(won, none, 'the reward shows on the counter');
  await hidePage(page);
  await page.waitForFunction(() => !Module.persisting(), { timeout: 30000 });

  await page.goto(`${served.server.url}game.html?ads-demo`);
  page.lines.length = 0;
  await waitForLine(page, /SetUserproperties:level-/);
  await new Promise((r) => setTimeout(r, 2000));
  assert.deepEqual(await coinCounter(page), won);
  await page.browserContext().close();
});

for (const [language, hint] of [['en-US', 'en'], ['zh-CN', 'zh']]) {
  test(`a phone in ${language} reads the game in its language`, STEP, async () => {
    const context = await served.browser.createBrowserContext();
    const page = await phonePage(context);
    await page.evaluateOnNewDocument((code) => {
      Object.defineProperty(navigator, 'language', { get: () => code });
      Object.defineProperty(navigator, 'languages', { get: () => [code] });
    }, language);
    await page.goto(`${served.server.url}game.html?script=fixtures/hint-${hint}.json`);
    const line = await outcome(page);
    assert.equal(line.ok, true, JSON.stringify(line));
    await context.close();
  });
}
