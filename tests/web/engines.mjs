// The three engines people open the page in, behind one small driver, so
// that a test is written once and runs in each: Chromium (Blink) and Firefox
// ESR (Gecko) through puppeteer-core, over CDP and WebDriver BiDi, and
// WebKitGTK's MiniBrowser (WebKit) through its WebDriver, WebKitWebDriver,
// with selenium-webdriver. All three are Debian's packages.
//
//   const engine = await startEngine(name);   // 'chromium', 'firefox', 'webkit'
//   const tab = await engine.open(path);      // the site's page, ready
//   await tab.type('12.5'); await tab.press('KeyC', engine.accessChord);
//   await tab.evaluate((id) => document.getElementById(id).value, 'lblTotalCost');
//   await tab.errors();                       // what the page logged as errors
//   await tab.close(); await engine.close();
//
// The site's folder comes from TOVRIN_WEB_SITE; Chromium from
// TOVRIN_CHROMIUM, Firefox from TOVRIN_FIREFOX, WebKitWebDriver and
// MiniBrowser from TOVRIN_WEBKIT_DRIVER and TOVRIN_MINIBROWSER.
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';
import { Builder, Key } from 'selenium-webdriver';
import portprober from 'selenium-webdriver/net/portprober.js';
import remote from 'selenium-webdriver/remote/index.js';
import { launch, serve, site } from './browser.mjs';

export const engineNames = ['chromium', 'firefox', 'webkit'];

// Waits until the page's core is loaded and its language chosen.
const ready = 'html[data-ready]';

// The keys by the names puppeteer gives them (KeyboardEvent.code for
// letters); selenium-webdriver's for the same keys.
const seleniumKeys = {
  Alt: Key.ALT, Shift: Key.SHIFT, Control: Key.CONTROL, Meta: Key.META,
  Tab: Key.TAB, Enter: Key.ENTER, Escape: Key.ESCAPE, Space: Key.SPACE,
  Backspace: Key.BACK_SPACE,
};
const seleniumKey = (key) => seleniumKeys[key] ?? /^Key([A-Z])$/.exec(key)?.[1].toLowerCase() ?? key;

// A tab over puppeteer's Page, Chromium's and Firefox's alike: errors are
// the page's uncaught exceptions and what it logged as an error.
async function puppeteerTab(browser, url, { width, height }) {
  const page = await browser.newPage();
  await page.setViewport({ width, height });
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForSelector(ready, { timeout: 10000 })
    .catch((e) => { throw new Error(`${e.message}: ${errors.join('; ')}`); });
  return {
    type: (text) => page.keyboard.type(text),
    async press(key, modifiers = []) {
      for (const m of modifiers) await page.keyboard.down(m);
      await page.keyboard.press(key);
      for (const m of [...modifiers].reverse()) await page.keyboard.up(m);
    },
    evaluate: (fn, ...args) => page.evaluate(fn, ...args),
    errors: async () => [...errors],
    close: () => page.close(),
  };
}

async function startChromium() {
  const server = await serve(site());
  const browser = await launch();
  return {
    name: 'chromium',
    // Chromium's own access-key chord on Linux and Windows.
    accessChord: ['Alt'],
    open: (path = '', size = {}) =>
      puppeteerTab(browser, new URL(path, server.url).href, { width: 800, height: 700, ...size }),
    async close() {
      await browser.close();
      await server.close();
    },
  };
}

async function startFirefox() {
  const server = await serve(site());
  const browser = await puppeteer.launch({
    browser: 'firefox',
    protocol: 'webDriverBiDi',
    executablePath: process.env.TOVRIN_FIREFOX ?? '/usr/bin/firefox-esr',
    headless: true,
    extraPrefsFirefox: { 'intl.accept_languages': 'en-US' },
  });
  return {
    name: 'firefox',
    // Firefox's own access-key chord on Linux and Windows.
    accessChord: ['Alt', 'Shift'],
    open: (path = '', size = {}) =>
      puppeteerTab(browser, new URL(path, server.url).href, { width: 800, height: 700, ...size }),
    async close() {
      await browser.close();
      await server.close();
    },
  };
}

// WebKit's WebDriver has no BiDi and no script that runs before the page's
// own, so the page is served from a copy of the site whose index.html loads
// one more script first: it keeps every uncaught error, unhandled
// rejection, failed load and console.error in window.tovrinErrors.
const errorHooks = `window.tovrinErrors = [];
{
  const keep = (text) => window.tovrinErrors.push(String(text));
  addEventListener('error', (e) => keep(e.error ?? e.message ??
    \`\${e.target?.src ?? e.target?.href ?? 'a resource'} did not load\`), true);
  addEventListener('unhandledrejection', (e) => keep(e.reason));
  const error = console.error;
  console.error = (...parts) => { keep(parts.join(' ')); error.apply(console, parts); };
}
`;

function siteWithErrorHooks() {
  const copy = mkdtempSync(join(tmpdir(), 'tovrin-site-'));
  cpSync(site(), copy, { recursive: true });
  const index = join(copy, 'index.html');
  const html = readFileSync(index, 'utf8');
  const at = html.indexOf('<meta charset="utf-8">');
  if (at < 0) throw new Error('index.html has no <meta charset="utf-8"> to put the error hooks after');
  const end = at + '<meta charset="utf-8">'.length;
  writeFileSync(index, `${html.slice(0, end)}\n<script src="error-hooks.js"></script>${html.slice(end)}`);
  writeFileSync(join(copy, 'error-hooks.js'), errorHooks);
  return copy;
}

async function startWebKit() {
  const copy = siteWithErrorHooks();
  const server = await serve(copy);
  // WebKitWebDriver starts MiniBrowser for the session, in automation mode.
  const port = await portprober.findFreePort('127.0.0.1');
  const service = new remote.DriverService(process.env.TOVRIN_WEBKIT_DRIVER ?? '/usr/bin/WebKitWebDriver', {
    port, args: [`--port=${port}`], loopback: true,
  });
  let driver;
  try {
    driver = await new Builder().usingServer(await service.start(30000)).withCapabilities({
      browserName: 'MiniBrowser',
      'webkitgtk:browserOptions': {
        binary: process.env.TOVRIN_MINIBROWSER ?? '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser',
        args: ['--automation'],
      },
    }).build();
  } catch (e) {
    await service.kill();
    await server.close();
    rmSync(copy, { recursive: true, force: true });
    throw e;
  }
  const evaluate = (fn, ...args) =>
    driver.executeScript(`return (${fn}).apply(null, arguments);`, ...args);
  let open = false;
  return {
    name: 'webkit',
    // WebKit's own access-key chord everywhere but on a Mac.
    accessChord: ['Alt'],
    async open(path = '', { width = 800, height = 700 } = {}) {
      // One window, one page at a time: WebDriver's session has one
      // browsing context here.
      if (open) throw new Error('the WebKit tab is still open');
      await driver.manage().window().setRect({ width, height });
      await driver.get(new URL(path, server.url).href);
      await driver.wait(async () => evaluate((s) => !!document.querySelector(s), ready), 10000)
        .catch(async (e) => {
          throw new Error(`${e.message}: ${await evaluate(() => window.tovrinErrors?.join('; '))}`);
        });
      open = true;
      return {
        type: (text) => driver.actions().sendKeys(text).perform(),
        async press(key, modifiers = []) {
          let actions = driver.actions();
          for (const m of modifiers) actions = actions.keyDown(seleniumKey(m));
          actions = actions.keyDown(seleniumKey(key)).keyUp(seleniumKey(key));
          for (const m of [...modifiers].reverse()) actions = actions.keyUp(seleniumKey(m));
          await actions.perform();
        },
        evaluate,
        // The hooks keep them in the page.
        errors: () => evaluate(() => window.tovrinErrors ?? ['the error hooks did not run']),
        async close() {
          await driver.get('about:blank');
          open = false;
        },
      };
    },
    async close() {
      await driver.quit();
      await service.kill();
      await server.close();
      rmSync(copy, { recursive: true, force: true });
    },
  };
}

export function startEngine(name) {
  const start = { chromium: startChromium, firefox: startFirefox, webkit: startWebKit }[name];
  if (!start) throw new Error(`no engine named ${name}: one of ${engineNames.join(', ')}`);
  return start();
}
