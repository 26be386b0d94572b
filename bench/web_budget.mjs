// The web page's budget, measured (a benchmark, not a test):
//   - the first load: what a first visit downloads (index.html, the files
//     it links to but the home-screen PNGs, which a browser fetches only to
//     install the page, the service worker's scripts and every file the
//     worker keeps, as site-cache.js lists them), each file once,
//     compressed as the project's server sends it (gzip -9; brotli beside
//     it; the WOFF2 face as it is), at most 100 KB;
//   - the first contentful paint against a page of one line of text served
//     the same way, loads of the two taking turns in one run, both in
//     headless Chromium with an empty cache: the page's median at most 1.3
//     times the one-line page's;
//   - the core ready to calculate on a slow phone (Chromium's "Fast 3G"
//     network and a processor four times slower), at most 1.2 s from the
//     start of the navigation.
//
//   node bench/web_budget.mjs [SITE_DIR] [LOADS]
//
// SITE_DIR defaults to build-web/web/site, LOADS (of each page, for each
// median) to 9; puppeteer-core comes from tests/web (npm ci there). Prints
// the figures and exits 1 over budget.
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { extname, join, resolve } from 'node:path';
import { runInNewContext } from 'node:vm';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

const { emulateSlowPhone, launch, serve } = await import(new URL('../tests/web/browser.mjs', import.meta.url));
const root = resolve(process.argv[2] ?? 'build-web/web/site');
const loads = Number(process.argv[3] ?? 9);
const budget = { bytes: 100 * 1024, paintRatio: 1.3, slowReady: 1200 };

// --- The first load. -----------------------------------------------------
const html = readFileSync(join(root, 'index.html'), 'utf8');
const linked = [...html.matchAll(/<link\b[^>]*\bhref="([^":]+)"/g)].map(([, href]) => href)
  .filter((href) => extname(href) !== '.png');
const worker = { siteCache: null };
runInNewContext(readFileSync(join(root, 'site-cache.js'), 'utf8'), { self: worker });
const firstVisit = new Set(['index.html', ...linked, 'sw.js', 'site-cache.js',
  ...worker.siteCache.files.map((file) => (file === './' ? 'index.html' : file))]);
let raw = 0;
let gzip = 0;
let brotli = 0;
console.log('file                    bytes     gzip   brotli');
for (const file of [...firstVisit].sort()) {
  const body = readFileSync(join(root, file));
  // The server sends a WOFF2 face as it is.
  const packed = extname(file) === '.woff2';
  const g = packed ? body.length : gzipSync(body, { level: 9 }).length;
  const b = packed ? body.length
    : brotliCompressSync(body, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
  raw += body.length;
  gzip += g;
  brotli += b;
  console.log(`${file.padEnd(20)} ${String(body.length).padStart(8)} ${String(g).padStart(8)} ${String(b).padStart(8)}`);
}
console.log(`${'first visit'.padEnd(20)} ${String(raw).padStart(8)} ${String(gzip).padStart(8)} ${String(brotli).padStart(8)}` +
  `  (budget ${budget.bytes} gzip)`);

// --- The first paint, against a page of one line. ---------------------------
const baselineRoot = mkdtempSync(join(tmpdir(), 'tovrin-baseline-'));
writeFileSync(join(baselineRoot, 'index.html'),
  '<!doctype html><html lang="en"><title>x</title><p>Total Cost</p></html>');

const browser = await launch();
const servers = { page: await serve(root), line: await serve(baselineRoot) };

// Loads `url` in a fresh browser context (nothing cached, no service
// worker); `slow` emulates the slow phone. Resolves to the first contentful
// paint and the moment the core was ready, in ms from the navigation start.
async function load(url, { slow = false } = {}) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 800, height: 700 });
  if (slow) await emulateSlowPhone(page);
  await page.goto(url, { waitUntil: 'load' });
  const times = await page.evaluate(async (waitForCore) => {
    if (waitForCore) {
      while (!document.documentElement.hasAttribute('data-ready')) {
        await new Promise((next) => setTimeout(next, 10));
      }
    }
    const paint = () => performance.getEntriesByName('first-contentful-paint')[0]?.startTime;
    while (paint() === undefined) await new Promise((next) => requestAnimationFrame(next));
    return { paint: paint(), ready: performance.getEntriesByName('core-ready')[0]?.startTime };
  }, url !== servers.line.url);
  await context.close();
  return times;
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ms = (values) => `median ${median(values).toFixed(0)} ms (${values.map((v) => v.toFixed(0)).join(' ')})`;

const paints = { page: [], line: [] };
const readies = [];
for (let i = 0; i < loads; ++i) {
  // Taking turns, so that a busy moment of the machine falls on both.
  paints.line.push((await load(servers.line.url)).paint);
  const { paint, ready } = await load(servers.page.url);
  paints.page.push(paint);
  readies.push(ready);
}
const slowReadies = [];
for (let i = 0; i < loads; ++i) slowReadies.push((await load(servers.page.url, { slow: true })).ready);

await browser.close();
await servers.page.close();
await servers.line.close();
rmSync(baselineRoot, { recursive: true, force: true });

const ratio = median(paints.page) / median(paints.line);
console.log(`first contentful paint:   ${ms(paints.page)}`);
console.log(`a one-line page's paint:  ${ms(paints.line)}`);
console.log(`  ratio ${ratio.toFixed(2)} (budget ${budget.paintRatio})`);
console.log(`core ready:               ${ms(readies)}`);
console.log(`core ready, slow phone:   ${ms(slowReadies)} (budget ${budget.slowReady} ms)`);
const within = gzip <= budget.bytes && ratio <= budget.paintRatio && median(slowReadies) <= budget.slowReady;
process.exit(within ? 0 : 1);
