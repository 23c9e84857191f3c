// Runs the desktop's rider-frame benchmark, then the same frame in the browser page
// (build-web/bench.html) given the native figure, and prints the page's line.
'use strict';
const { execFileSync } = require('node:child_process');
const path = require('node:path');
const { serve, launch, shutdown, phonePage } = require('./harness');

const ROOT = path.resolve(__dirname, '../..');

function nativeFrameUs() {
  const out = execFileSync(
    path.join(ROOT, 'build-release/game_bench'),
    ['--benchmark_filter=BM_RiderFrameVsBareBox2D/map:1/', '--benchmark_format=json'],
    { cwd: ROOT, stdio: ['ignore', 'pipe', 'ignore'] },
  );
  return JSON.parse(out.toString()).benchmarks[0].frame_us;
}

(async () => {
  const native = nativeFrameUs();
  const server = await serve();
  const browser = await launch();
  try {
    const page = await phonePage(browser);
    await page.goto(`${server.url}bench.html?native=${native}`);
    await page.waitForFunction(() => document.getElementById('outcome').textContent !== '', {
      timeout: 300000,
    });
    console.log(await page.$eval('#outcome', (e) => e.textContent));
  } finally {
    await shutdown(browser);
    await server.close();
  }
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
