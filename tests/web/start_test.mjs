// The page starting wherever it is opened: from its files (file://, the
// .zip unpacked and opened with a double-click), on a slow phone, where a
// command asked for while the core is still loading is carried out once it
// is ready, and where the core cannot start, which the page says in its
// language.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { test } from 'node:test';
import { emulateSlowPhone, open, servedInChromium, site } from './browser.mjs';

const served = servedInChromium();
const couldNotStart = 'The calculator could not start. Reload the page to try again.';

test('opened from its files, the page calculates', async () => {
  const page = await open(served.browser, pathToFileURL(join(site(), 'index.html')).href);
  await page.type('#txtFlowers', '12.5');
  await page.type('#txtTransportation', '30');
  await page.click('#cmdCalculate');
  assert.equal(await page.$eval('#lblTotalCost', (e) => e.value), '42.5');
  assert.equal(await page.$eval('#start-failed', (e) => e.hidden), true);
  // The browser refuses the face and the manifest to a file:// page; the
  // page's own scripts raise nothing.
  const own = page.errors.filter((e) => !/CORS policy|net::ERR_FAILED/.test(e.message));
  assert.deepEqual(own, []);
  await page.close();
});

// An engine without Uint8Array.fromBase64 (older than 2025) reads the
// core's WebAssembly with atob.
test('in an engine without Uint8Array.fromBase64 the page calculates', async () => {
  const page = await open(served.browser, served.server.url, {
    prepare: (tab) => tab.evaluateOnNewDocument(() => { delete Uint8Array.fromBase64; }),
  });
  assert.equal(await page.evaluate(() => 'fromBase64' in Uint8Array), false);
  await page.type('#txtFlowers', '12.5');
  await page.type('#txtTransportation', '30');
  await page.click('#cmdCalculate');
  assert.equal(await page.$eval('#lblTotalCost', (e) => e.value), '42.5');
  await page.close();
});

// A phone on a slow network with a slow processor (Chromium's "Fast 3G" and
// four times slower), and the core held back besides until the command has
// been asked for, so that it is asked for before the core is ready on any
// machine.
async function slowPhone(page) {
  await emulateSlowPhone(page);
  await page.evaluateOnNewDocument(() => {
    let letGo;
    const held = new Promise((go) => { letGo = go; });
    window.letCoreGo = letGo;
    for (const name of ['instantiate', 'instantiateStreaming']) {
      const real = WebAssembly[name];
      WebAssembly[name] = (...args) => held.then(() => real.apply(WebAssembly, args));
    }
  });
}

const asks = [
  { how: 'a click on Calculate', ask: (page) => page.click('#cmdCalculate') },
  { how: 'its access key', ask: async (page) => {
    await page.keyboard.down('Alt');
    await page.keyboard.press('KeyC');
    await page.keyboard.up('Alt');
  } },
];
for (const { how, ask } of asks) {
  test(`on a slow phone, ${how} before the core is ready is carried out when it is`, async () => {
    const context = await served.browser.createBrowserContext();
    const page = await context.newPage();
    await slowPhone(page);
    await page.goto(served.server.url, { waitUntil: 'domcontentloaded' });
    await page.type('#txtFlowers', '12.5');
    await ask(page);
    assert.equal(await page.$eval('html', (e) => e.hasAttribute('data-ready')), false);
    await page.evaluate(() => window.letCoreGo());
    await page.waitForSelector('html[data-ready]', { timeout: 20000 });
    await page.waitForFunction(() => document.getElementById('lblTotalCost').value === '12.5', { timeout: 5000 });
    await context.close();
  });
}

// The built page with its Content-Security-Policy as a host might set it,
// WebAssembly not allowed.
async function wasmForbidden(page) {
  const html = readFileSync(join(site(), 'index.html'), 'utf8').replace(" 'wasm-unsafe-eval'", '');
  await page.setBypassServiceWorker(true);
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    if (new URL(request.url()).pathname === '/') {
      request.respond({ status: 200, contentType: 'text/html; charset=utf-8', body: html });
    } else {
      request.continue();
    }
  });
}
const failures = [
  { why: 'WebAssembly forbidden to the page', prepare: wasmForbidden },
  { why: 'an engine without WebAssembly',
    prepare: (page) => page.evaluateOnNewDocument(() => { delete globalThis.WebAssembly; }) },
];
for (const language of ['en', 'de']) {
  for (const { why, prepare } of failures) {
    test(`${why}: the page says in ${language} that it could not start`, async () => {
      const page = await served.browser.newPage();
      await prepare(page);
      await page.goto(`${served.server.url}?lang=${language}`, { waitUntil: 'load' });
      const note = await page.waitForSelector('#start-failed:not([hidden])', { timeout: 10000 });
      const said = await page.evaluate((language, source) =>
        JSON.parse(document.getElementById('texts').textContent)[language][source] ?? source,
      language, couldNotStart);
      assert.equal(await note.evaluate((e) => e.textContent), said);
      assert.equal(await note.evaluate((e) => e.getAttribute('role')), 'alert');
      assert.equal(await page.$eval('html', (e) => e.hasAttribute('data-ready')), false);
      await page.close();
    });
  }
}

// What the page shows, as the accessibility tree has it.
async function shownTexts(page) {
  const texts = [];
  const walk = (node) => {
    if (node.role === 'StaticText' || node.role === 'text') texts.push(node.name);
    node.children?.forEach(walk);
  };
  walk(await page.accessibility.snapshot({ interestingOnly: false }));
  return texts.join(' ');
}

test('without JavaScript the page says that it needs it, and with it does not', async () => {
  for (const enabled of [false, true]) {
    const page = await served.browser.newPage();
    await page.setJavaScriptEnabled(enabled);
    await page.goto(served.server.url, { waitUntil: 'load' });
    assert.equal(/needs JavaScript/.test(await shownTexts(page)), !enabled);
    await page.close();
  }
});
