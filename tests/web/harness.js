// What the browser tests share: a loopback server for build-web/, Debian's chromium in a
// phone profile, and the page's console.
'use strict';
const { before, after } = require('node:test');
const fs = require('node:fs');
const { spawn } = require('node:child_process');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

const ROOT = path.resolve(process.env.GAME_WEB_DIR || path.join(__dirname, '../../build-web'));
// The tests' own files, served beside the page under /fixtures/.
const FIXTURES = path.join(__dirname, 'fixtures');
const SERVER = path.resolve(__dirname, '../../tools/web/serve.py');

// A phone held upright: 412 x 915 CSS pixels at 2.625 device pixels each, touch.
const PHONE = {
  width: 412,
  height: 915,
  deviceScaleFactor: 2.625,
  isMobile: true,
  hasTouch: true,
  isLandscape: false,
};

/**
 * Serves `root` (the build, by default) and FIXTURES on 127.0.0.1 at a free port with the
 * page's own server (tools/web/serve.py, as `make serve-web` does); resolves to { url, close }.
 */
function serve(root = ROOT) {
  const server = spawn('python3', [SERVER, root, '--port', '0', '--mount', `/fixtures/=${FIXTURES}`], {
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  return new Promise((resolve, reject) => {
    server.on('error', reject);
    server.on('exit', (code) => reject(new Error(`the page's server ended (status ${code})`)));
    server.stdout.once('data', (line) => {
      const url = /serving (\S+)/.exec(line.toString());
      if (!url) return reject(new Error(`the page's server said: ${line}`));
      resolve({
        url: url[1],
        close: () =>
          new Promise((done) => {
            server.removeAllListeners('exit');
            server.once('exit', done);
            server.kill();
          }),
      });
    });
  });
}

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const candidate = path.join(dir, name);
      if (fs.existsSync(candidate)) return candidate;
    }
  }
  throw new Error('chromium is not on PATH (set CHROMIUM to its path)');
}

/** Starts headless chromium with a fresh profile folder; resolves to the browser. */
async function launch() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'rider-chromium-'));
  const args = [
    `--user-data-dir=${profile}`,
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--no-first-run',
    '--disable-quic',
    // As on a phone: no sound until the player first touches the page.
    '--autoplay-policy=document-user-activation-required',
    // WebGL on the CPU: no GPU here.
    '--use-angle=swiftshader',
    '--enable-unsafe-swiftshader',
  ];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: chromiumPath(),
    headless: true,
    args,
    protocolTimeout: 120000,
  });
  browser.profile = profile;
  return browser;
}

/** Closes the browser and removes its profile folder. */
async function shutdown(browser) {
  await browser.close();
  fs.rmSync(browser.profile, { recursive: true, force: true, maxRetries: 5 });
}

/** A new tab in the phone profile that keeps every console line in `page.lines`. */
async function phonePage(browser) {
  const page = await browser.newPage();
  await page.setViewport(PHONE);
  page.lines = [];
  page.on('console', (m) => page.lines.push(m.text()));
  page.on('pageerror', (e) => page.lines.push(`pageerror: ${e.message}`));
  return page;
}

/**
 * The page's server and a browser for the tests of one file: started before them (then
 * `ready(served)`, when given), stopped after. Its `server` and `browser` are set once the
 * tests run.
 */
function servedBrowser(ready) {
  const served = {};
  before(async () => {
    served.server = await serve();
    served.browser = await launch();
    if (ready) await ready(served);
  });
  after(async () => {
    if (served.browser) await shutdown(served.browser);
    if (served.server) await served.server.close();
  });
  return served;
}

module.exports = { serve, launch, shutdown, phonePage, servedBrowser, PHONE, ROOT, FIXTURES };
