// What every page test shares: the built site served on a free local port,
// and Debian's Chromium, headless, driven by puppeteer-core.
//
// The site's folder comes from TOVRIN_WEB_SITE, Chromium from
// TOVRIN_CHROMIUM (both set by the tests' CTest registrations).
import { after, before } from 'node:test';
import puppeteer from 'puppeteer-core';
import { serve } from '../../web/tools/static_server.mjs';

export { serve };

export function site() {
  const root = process.env.TOVRIN_WEB_SITE;
  if (!root) throw new Error('TOVRIN_WEB_SITE names the built site');
  return root;
}

export async function launch(extraArgs = []) {
  return puppeteer.launch({
    executablePath: process.env.TOVRIN_CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    // As root, Chromium starts only without its sandbox.
    args: [...(process.getuid?.() === 0 ? ['--no-sandbox'] : []), '--disable-gpu',
      '--no-first-run', '--no-default-browser-check', '--disable-extensions', ...extraArgs],
  });
}

// Opens the page in a new tab of `browser` and waits until the core is
// loaded and the page has chosen its language. `prepare`, if given, is run
// on the new tab before the page is loaded.
export async function open(browser, url, { width = 800, height = 700, languages, prepare } = {}) {
  const page = await browser.newPage();
  await page.setViewport({ width, height });
  await prepare?.(page);
  if (languages) {
    await page.evaluateOnNewDocument((list) => {
      Object.defineProperty(navigator, 'languages', { get: () => list });
      Object.defineProperty(navigator, 'language', { get: () => list[0] });
    }, languages);
  }
  const errors = [];
  page.on('pageerror', (error) => errors.push(error));
  page.on('console', (m) => { if (m.type() === 'error') errors.push(new Error(m.text())); });
  page.errors = errors;
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForSelector('html[data-ready]', { timeout: 10000 }).catch((e) => { throw new Error(`${e.message}: ${errors.join('; ')}`); });
  return page;
}

export const focused = (page) => page.evaluate(() => document.activeElement?.id ?? '');

// The built site served, and Chromium started, for all of one file's
// tests: both are there from before its first test and closed after its
// last. Read `served.server` and `served.browser` inside the tests.
export function servedInChromium() {
  const served = {};
  before(async () => {
    served.server = await serve(site());
    served.browser = await launch();
  });
  after(async () => {
    await served.browser?.close();
    await served.server?.close();
  });
  return served;
}

// A phone on a slow network with a slow processor, as Chromium's DevTools
// name it: "Fast 3G", and the processor four times slower.
export async function emulateSlowPhone(page) {
  const session = await page.createCDPSession();
  await session.send('Network.enable');
  await session.send('Network.emulateNetworkConditions', {
    offline: false, latency: 562.5,
    downloadThroughput: (1.6 * 1024 * 1024 / 8) * 0.9, uploadThroughput: (750 * 1024 / 8) * 0.9,
  });
  await session.send('Emulation.setCPUThrottlingRate', { rate: 4 });
}
