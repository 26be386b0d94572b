// Installable and offline: a manifest with an icon, a service worker that
// keeps every file, and no request at all once the page has loaded, so
// nothing the user types leaves the page.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { open, servedInChromium } from './browser.mjs';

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

test('the manifest makes it installable, and the page opens and calculates offline', async () => {
  const page = await open(served.browser, served.server.url);
  const manifest = await (await fetch(new URL('manifest.webmanifest', served.server.url))).json();
  assert.equal(manifest.display, 'standalone');
  assert.ok(manifest.icons.length > 0);
  const session = await page.createCDPSession();
  const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors.map((e) => e.errorId), []);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.reload({ waitUntil: 'load' }); // now under the service worker's control
  // Every file the page has loaded (each of its modules too) is in the
  // service worker's cache: the browser's own cache may hide one missing.
  const notKept = await page.evaluate(async () => {
    await document.fonts.ready;
    const loaded = performance.getEntriesByType('resource').map((e) => e.name)
      .filter((url) => url.startsWith(location.origin));
    const kept = await Promise.all(loaded.map((url) => caches.match(url, { ignoreSearch: true })));
    return loaded.filter((_, i) => !kept[i]);
  });
  assert.deepEqual(notKept, []);
  await page.setOfflineMode(true);
  await page.reload({ waitUntil: 'load' });
  await page.waitForSelector('html[data-ready]');
  await page.type('#txtTransportation', '19.99');
  await page.type('#txtClothing', '5.01');
  await page.click('#cmdCalculate');
  assert.equal(await page.$eval('#lblTotalCost', (e) => e.value), '25');
  const face = await page.evaluate(async () => {
    await document.fonts.ready;
    return document.fonts.check('16px "PT Sans Narrow"');
  });
  assert.ok(face, 'the caption face loaded offline');
  await page.close();
});
