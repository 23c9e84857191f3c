// A run passed on as a link: packed into the address's fragment, played back in a fresh
// profile to the same result, and a link that holds no playable run sending the player home.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { serve, launch, shutdown, phonePage } = require('./harness');

const STEP = { timeout: 180000 };
const REPO = path.resolve(__dirname, '../..');
const DESKTOP_GAME = process.env.GAME_BINARY || path.join(REPO, 'build/game');
const BAD_LINK = 'This link holds no run this game can play.';
let server;
let browser;

before(async () => {
  server = await serve();
  browser = await launch();
});

after(async () => {
  if (browser) await shutdown(browser);
  if (server) await server.close();
});

/** A fresh profile's phone page at `address`. */
async function open(address) {
  const context = await browser.createBrowserContext();
  const page = await phonePage(context);
  await page.goto(address);
  return page;
}

/** The run a page that has just won would pass on: a replay as the page records it, no hash. */
function wonRun(file) {
  const { hash, ...run } = JSON.parse(fs.readFileSync(path.join(REPO, file), 'utf8'));
  return JSON.stringify(run);
}

/** The link the page makes of `replay`, asked of a page that has loaded the game. */
async function linkFor(replay) {
  const page = await open(`${server.url}game.html?ads-demo`);
  await page.waitForFunction(() => typeof Module.runLink === 'function');
  const link = await page.evaluate((text) => Module.runLink(text), replay);
  await page.browserContext().close();
  return link;
}

function desktopLine(replayFile) {
  const dataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'rider-desktop-'));
  try {
    const out = execFileSync(DESKTOP_GAME, ['--headless', '--replay', replayFile, '--data-dir', dataDir], {
      cwd: REPO,
      stdio: ['ignore', 'pipe', 'ignore'],
    });
    return JSON.parse(out.toString());
  } finally {
    fs.rmSync(dataDir, { recursive: true, force: true });
  }
}

test('a shared winning run plays in a fresh profile to the same result, then offers its level', STEP, async () => {
  const replay = wonRun('assets/replays/map-0.json');
  const link = await linkFor(replay);
  const fragment = new URL(link).hash;
  assert.match(fragment, /^#run=[A-Za-z0-9_-]+$/, 'URL-safe, in the fragment only');
  const plain = Buffer.from(replay).toString('base64url');
  assert.ok(fragment.length - '#run='.length < plain.length, 'deflated before it is encoded');

  const page = await open(link);
  await page.waitForFunction(() => document.getElementById('outcome').textContent !== '', { timeout: 150000 });
  const line = JSON.parse(await page.$eval('#outcome', (e) => e.textContent));
  const { hash, ...run } = line;
  const { hash: desktopHash, ...desktopRun } = desktopLine('assets/replays/map-0.json');
  assert.equal(run.result, 'win');
  assert.deepEqual(run, desktopRun);

  const offer = await page.waitForSelector('#notice button', { visible: true });
  await Promise.all([page.waitForNavigation(), offer.click()]);
  assert.equal(new URL(page.url()).search, '?level=0');
  await page.waitForFunction(() => document.body.dataset.scene === 'Game', { timeout: 60000 });
  await page.browserContext().close();
});

test('a link that holds no playable run says so and goes home', STEP, async (t) => {
  const missingLevel = await linkFor(JSON.stringify({ level: 999, bonus: false, steps: [[0, 'R']] }));
  const badKeys = await linkFor(JSON.stringify({ level: 1, bonus: false, steps: [[0, 'X']] }));
  for (const [name, fragment] of [
    ['not base64', '#run=%%%'],
    ['not deflated', '#run=AAAA'],
    ['not a replay', new URL(await linkFor('"just text"')).hash],
    ['a level this build lacks', new URL(missingLevel).hash],
    ['keys that do not read', new URL(badKeys).hash],
  ]) {
    await t.test(name, async () => {
      const page = await open(`${server.url}game.html${fragment}`);
      await page.waitForFunction((text) => document.getElementById('notice').textContent === text, { timeout: 60000 }, BAD_LINK);
      await page.waitForFunction(() => document.body.dataset.scene === 'Game', { timeout: 60000 });
      assert.equal(new URL(page.url()).hash, '', 'the address no longer carries the link');
      assert.equal(await page.$eval('#outcome', (e) => e.textContent), '', 'no run played');
      await page.browserContext().close();
    });
  }
});

test("the share button's link goes to the system's share sheet, else to the clipboard", STEP, async () => {
  const context = await browser.createBrowserContext();
  await context.overridePermissions(server.url, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  const page = await phonePage(context);
  await page.goto(`${server.url}game.html?ads-demo`);
  await page.waitForFunction(() => typeof Module.shareRun === 'function');
  const replay = wonRun('assets/replays/map-0.json');
  const expected = await page.evaluate((text) => Module.runLink(text), replay);

  await page.evaluate(() => {
    window.shared = [];
    navigator.share = async (data) => window.shared.push(data.url);
  });
  await page.evaluate((text) => Module.shareRun(text), replay);
  await page.waitForFunction(() => window.shared.length === 1);
  assert.deepEqual(await page.evaluate(() => window.shared), [expected]);

  await page.evaluate(() => {
    delete Navigator.prototype.share;
    navigator.share = undefined;
  });
  await page.evaluate((text) => Module.shareRun(text), replay);
  await page.waitForFunction(() => document.getElementById('notice').textContent.includes('copied'));
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), expected);
  await context.close();
});
