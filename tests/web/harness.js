// What the browser tests share: a loopback server for build-web/, Debian's chromium in a
// phone profile, and the page's console.
'use strict';
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

const ROOT = path.resolve(process.env.GAME_WEB_DIR || path.join(__dirname, '../../build-web'));
// The tests' own files, served beside the page under /fixtures/.
const FIXTURES = path.join(__dirname, 'fixtures');
const TYPES = {
  '.html': 'text/html',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.json': 'application/json',
};

// A phone held upright: 412 x 915 CSS pixels at 2.625 device pixels each, touch.
const PHONE = {
  width: 412,
  height: 915,
  deviceScaleFactor: 2.625,
  isMobile: true,
  hasTouch: true,
  isLandscape: false,
};

/** The file a request path names: under FIXTURES for /fixtures/, else under ROOT. */
function fileFor(urlPath) {
  const name = path.normalize(decodeURIComponent(urlPath));
  const [base, rest] = name.startsWith('/fixtures/')
    ? [FIXTURES, name.slice('/fixtures/'.length)]
    : [ROOT, name];
  const file = path.join(base, rest);
  return file.startsWith(base + path.sep) ? file : null;
}

/** Serves ROOT and FIXTURES on 127.0.0.1 at a free port; resolves to { url, close }. */
function serve() {
  const server = http.createServer((req, res) => {
    const file = fileFor(new URL(req.url, 'http://x').pathname);
    if (!file || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, {
      'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
      // Cross-origin isolation gives the page a clock fine enough for the bench page.
      'Cross-Origin-Opener-Policy': 'same-origin',
      'Cross-Origin-Embedder-Policy': 'require-corp',
    });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      resolve({
        url: `http://127.0.0.1:${server.address().port}/`,
        close: () => new Promise((done) => server.close(done)),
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

module.exports = { serve, launch, shutdown, phonePage, PHONE, ROOT };
