// A run passed on as a link: packed into the address's fragment, played back in a fresh
// profile to the same result, and a link that holds no playable run sending the player home.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const { phonePage, servedBrowser } = require('./harness');

const STEP = { timeout: 180000 };
const REPO = path.resolve(__dirname, '../..');
const BAD_LINK = 'This link holds no run this game can play.';
// A page that has loaded the game, to make links with.
let linker;
const served = servedBrowser(async ({ server, browser }) => {
  linker = await phonePage(browser);
  await linker.goto(`${server.url}game.html?ads-demo`);
  await linker.waitForFunction(() => typeof Module.runLink === 'function');
});


/** A fresh profile's phone page at `address`. */
async function open(address) {
  const context = await served.browser.createBrowserContext();
  const page = await phonePage(context);
  await page.goto(address);
  return page;
}

/** The run a page that has just won would pass on: a replay as the page records it, no hash. */
function wonRun(file) {
  const { hash, ...run } = JSON.parse(fs.readFileSync(path.join(REPO, file), 'utf8'));
  return JSON.stringify(run);
}

/** The link the page makes of `replay` (a replay's JSON text). */
function linkFor(replay) {
  return linker.evaluate((text) => Module.runLink(text), replay);
}

/** The result line a page shows once its run has ended. */
async function outcome(page) {
  await page.waitForFunction(() => document.getElementById('outcome').textContent !== '', { timeout: 150000 });
  return JSON.parse(await page.$eval('#outcome', (e) => e.textContent));
}

test('a won run shared from its result screen plays in a fresh profile to the same result, then offers its level', STEP, async () => {
  // The player wins the first map and taps share; the share sheet takes the link.
  const context = await served.browser.createBrowserContext();
  const player = await phonePage(context);
  await player.evaluateOnNewDocument(() => {
    window.shared = [];
    navigator.share = async (data) => window.shared.push(data.url);
  });
  await player.goto(`${served.server.url}game.html?level=0&script=fixtures/share-run.json`);
  await outcome(player);
  const [link] = await player.evaluate(() => window.shared);
  await context.close();
  assert.ok(link, 'the share button passed a link on');
  const fragment = new URL(link).hash;
  assert.match(fragment, /^#run=[A-Za-z0-9_-]+$/, 'URL-safe, in the fragment only');

  // The run the link carries: the player's keys, the time they won in and the world they
  // won it on (recorded on the script's virtual clock, so it has its hash).
  const carried = JSON.parse(zlib.inflateRawSync(Buffer.from(fragment.slice('#run='.length), 'base64url')));
  assert.equal(carried.level, 0);
  assert.ok(carried.hash && carried.seconds, 'the run carries its end');

  const page = await open(link);
  const run = await outcome(page);
  assert.equal(run.result, 'win');
  assert.equal(run.seconds, carried.seconds, 'the same finish time');
  assert.equal(run.hash, carried.hash, 'the same world at the end');

  const offer = await page.waitForSelector('#notice button', { visible: true });
  // The run's last frame stays under the offer: the road there packs into about 6.7 KB, the
  // black canvas it used to leave into under 3 KB.
  const under = await page.screenshot({ clip: { x: 0, y: 620, width: 412, height: 200 } });
  assert.ok(under.length > 4500, `the canvas under the offer shows the game (${under.length} bytes)`);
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
      const page = await open(`${served.server.url}game.html${fragment}`);
      await page.waitForFunction((text) => document.getElementById('notice').textContent === text, { timeout: 60000 }, BAD_LINK);
      await page.waitForFunction(() => document.body.dataset.scene === 'Game', { timeout: 60000 });
      assert.equal(new URL(page.url()).hash, '', 'the address no longer carries the link');
      assert.equal(await page.$eval('#outcome', (e) => e.textContent), '', 'no run played');
      await page.browserContext().close();
    });
  }
});

test("a run's link is deflated, and goes to the system's share sheet, else to the clipboard", STEP, async () => {
  const context = await served.browser.createBrowserContext();
  await context.overridePermissions(served.server.url, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  const page = await phonePage(context);
  await page.goto(`${served.server.url}game.html?ads-demo`);
  await page.waitForFunction(() => typeof Module.shareRun === 'function');
  const replay = wonRun('assets/replays/map-0.json');
  const expected = await page.evaluate((text) => Module.runLink(text), replay);
  const plain = Buffer.from(replay).toString('base64url');
  assert.ok(new URL(expected).hash.length - '#run='.length < plain.length, 'deflated before it is encoded');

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
