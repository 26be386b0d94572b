// The web page's budget, measured (a benchmark, not a test):
//   - the first load: every file of the site, compressed as a static host
//     serves it (gzip -9; brotli beside it), at most 300 KB;
//   - the first paint, and the moment the core is ready, on localhost in
//     headless Chromium with an empty cache, at most 200 ms to paint.
//
//   node bench/web_budget.mjs [SITE_DIR] [LOADS]
//
// SITE_DIR defaults to build-web/web/site; puppeteer-core comes from
// tests/web (npm ci there). Prints the figures and exits 1 over budget.
import { mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

const { launch, open, serve } = await import(new URL('../tests/web/browser.mjs', import.meta.url));
const root = resolve(process.argv[2] ?? 'build-web/web/site');
const loads = Number(process.argv[3] ?? 15);
const budgetBytes = 300 * 1024;
const budgetPaint = 200;

let raw = 0;
let gzip = 0;
let brotli = 0;
console.log('file                    bytes     gzip   brotli');
for (const file of readdirSync(root).sort()) {
  const path = join(root, file);
  if (!statSync(path).isFile()) continue;
  const body = readFileSync(path);
  const g = gzipSync(body, { level: 9 }).length;
  const b = brotliCompressSync(body, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
  // A host sends an already compressed file (the WOFF2 face) as it is.
  const sent = (n) => Math.min(n, body.length);
  raw += body.length;
  gzip += sent(g);
  brotli += sent(b);
  console.log(`${file.padEnd(20)} ${String(body.length).padStart(8)} ${String(sent(g)).padStart(8)} ${String(sent(b)).padStart(8)}`);
}
console.log(`${'all files'.padEnd(20)} ${String(raw).padStart(8)} ${String(gzip).padStart(8)} ${String(brotli).padStart(8)}` +
  `  (budget ${budgetBytes} compressed)`);

// A page of one line of text, loaded the same way, shows what the machine
// and the browser take on their own (a busy machine takes longer).
const baselineRoot = mkdtempSync(join(tmpdir(), 'tovrin-baseline-'));
writeFileSync(join(baselineRoot, 'index.html'),
  '<!doctype html><html lang="en"><title>x</title><p>Total Cost</p><script>document.documentElement.dataset.ready=""</script></html>');

async function firstPaints(siteRoot) {
  const server = await serve(siteRoot);
  const browser = await launch();
  const paints = [];
  const readies = [];
  for (let i = 0; i < loads; ++i) {
    // A fresh profile context each time: nothing cached, no service worker.
    const context = await browser.createBrowserContext();
    const page = await open(context, server.url);
    const times = await page.evaluate(() => ({
      paint: performance.getEntriesByName('first-contentful-paint')[0]?.startTime,
      ready: performance.getEntriesByName('core-ready')[0]?.startTime,
    }));
    paints.push(times.paint);
    readies.push(times.ready);
    await context.close();
  }
  await browser.close();
  await server.close();
  return { paints, readies };
}
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ms = (values) => `median ${median(values).toFixed(1)} ms, worst ${Math.max(...values).toFixed(1)} ms`;

const baseline = await firstPaints(baselineRoot);
rmSync(baselineRoot, { recursive: true, force: true });
const measured = await firstPaints(root);
const paint = median(measured.paints);
console.log(`first contentful paint: ${ms(measured.paints)} over ${loads} loads (budget ${budgetPaint} ms)`);
console.log(`core ready:             ${ms(measured.readies)}`);
console.log(`a one-line page's paint: ${ms(baseline.paints)} (what the machine takes on its own)`);
process.exit(gzip <= budgetBytes && paint <= budgetPaint ? 0 : 1);
