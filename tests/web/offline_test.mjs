// Installable and offline: a manifest with an icon, a service worker that
// keeps every file, and no request at all once the page has loaded, so
// nothing the user types leaves the page.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { open, serve, servedInChromium, site } from './browser.mjs';

const served = servedInChromium();

test('using the page asks the network for nothing', async () => {
  const page = await open(served.browser, served.server.url);
  await page.evaluate(() => navigator.serviceWorker.ready);
  const requests = [];
  page.on('request', (r) => requests.push(r.url()));
  const before = served.server.requests.length;
  await page.type('#txtTransportation', '25');
  await page.click('#cmdCalculate');
  await page.keyboard.press('Enter');
  await page.type('#txtTransportation', '1e39');
  await page.click('#cmdCalculate');
  await page.keyboard.press('Escape');
  assert.deepEqual(requests, []);
  assert.deepEqual(served.server.requests.slice(before), []);
  await page.close();
});

test('the manifest makes it installable, and the page opens and calculates offline', async (t) => {
  // A server of its own, to stop: a browser offline still lets a service
  // worker's own requests through.
  const server = await serve(site());
  t.after(() => server.close());
  const page = await open(served.browser, server.url);
  const manifest = await (await fetch(new URL('manifest.webmanifest', server.url))).json();
  assert.equal(manifest.display, 'standalone');
  assert.ok(manifest.icons.length > 0);
  const session = await page.createCDPSession();
  const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors.map((e) => e.errorId), []);
  await page.evaluate(() => navigator.serviceWorker.ready);
  // The page, asked for by the browser and then once by the worker, which
  // keeps it under both its addresses: it is most of a first visit.
  assert.deepEqual(server.requests.filter((path) => path === '/' || path === '/index.html'), ['/', '/']);
  await page.reload({ waitUntil: 'load' }); // now under the service worker's control
  // Every file the page has loaded is in the service worker's cache, the
  // page itself under each of its addresses: the browser's own cache may
  // hide one missing.
  const notKept = await page.evaluate(async () => {
    await document.fonts.ready;
    const loaded = performance.getEntriesByType('resource').map((e) => e.name)
      .filter((url) => url.startsWith(location.origin));
    const wanted = [...loaded, new URL('index.html', location.href).href];
    const kept = await Promise.all(wanted.map((url) => caches.match(url, { ignoreSearch: true })));
    return wanted.filter((_, i) => !kept[i]);
  });
  assert.deepEqual(notKept, []);

  // Under the worker the page comes from its cache, whatever its query.
  const asked = server.requests.length;
  await page.goto(`${server.url}?lang=de`, { waitUntil: 'load' });
  await page.waitForSelector('html[data-ready]');
  const pages = server.requests.slice(asked).filter((path) => !/\/(sw|site-cache)\.js$/.test(path));
  assert.deepEqual(pages, [], 'asked of the server, not taken from the cache');

  await server.close();
  // The page's addresses, and one under its folder that the cache has not
  // (a link cut short): that one gets the page too.
  const addresses = [['', 'en'], ['index.html', 'en'], ['?lang=de', 'de'], ['index.html?lang=de', 'de'],
    ['calculator?lang=de', 'de']];
  for (const [address, language] of addresses) {
    await page.goto(new URL(address, server.url).href, { waitUntil: 'load' });
    await page.waitForSelector('html[data-ready]');
    assert.equal(await page.evaluate(() => document.documentElement.lang), language, address);
    await page.type('#txtTransportation', '19.99');
    await page.type('#txtClothing', '5.01');
    await page.click('#cmdCalculate');
    assert.equal(await page.$eval('#lblTotalCost', (e) => e.value), '25', address);
  }
  const face = await page.evaluate(async () => {
    await document.fonts.load('16px "PT Sans Narrow"');
    return [...document.fonts].some((f) => f.family.includes('PT Sans Narrow') && f.status === 'loaded');
  });
  assert.ok(face, 'the caption face loaded offline');
  await page.close();
});
