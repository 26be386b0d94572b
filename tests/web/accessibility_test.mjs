// The page to assistive technology: axe-core finds no WCAG 2 A or AA
// violation, and the accessibility tree names every control and the total.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { test } from 'node:test';
import { open, servedInChromium } from './browser.mjs';

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

const served = servedInChromium();

async function audit(page) {
  await page.evaluate(axeSource);
  return page.evaluate(async () => {
    const result = await window.axe.run(document, {
      runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'] },
    });
    return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  });
}

for (const language of ['en', 'ar', 'ja']) {
  for (const width of [800, 360]) {
    test(`axe-core: no WCAG A or AA violation (${language}, ${width} px, after a calculation)`, async () => {
      const page = await open(served.browser, `${served.server.url}?lang=${language}`, { width });
      await page.type('#txtTransportation', '30 dollars');
      await page.click('#cmdCalculate');
      assert.deepEqual(await audit(page), []);
      await page.close();
    });
  }
}

test('axe-core: no violation while the overflow dialog is open', async () => {
  const page = await open(served.browser, served.server.url);
  await page.type('#txtTransportation', '1e39');
  await page.click('#cmdCalculate');
  assert.equal(await page.$eval('#error', (d) => d.open), true);
  assert.deepEqual(await audit(page), []);
  await page.close();
});

test('the accessibility tree names every control and the total, and describes a mark', async () => {
  const page = await open(served.browser, served.server.url);
  await page.type('#txtClothing', '12,50');
  await page.click('#cmdCalculate');
  const tree = await page.accessibility.snapshot({ interestingOnly: true });
  const nodes = [];
  (function walk(node) {
    nodes.push(node);
    for (const child of node.children ?? []) walk(child);
  })(tree);
  const find = (role, name) => nodes.find((n) => n.role === role && n.name === name);
  for (const name of ['Calculate', 'Reset', 'Exit']) assert.ok(find('button', name), `button ${name}`);
  for (const name of ['Cost of Transportation', 'Cost of Clothing', 'Cost of Tickets', 'Cost of Flowers', 'Cost of Dinner']) {
    assert.ok(find('textbox', name), `box ${name}`);
  }
  assert.ok(find('image', 'Picture of a dancing couple'), 'the picture');
  const total = await page.accessibility.snapshot({ root: await page.$('#lblTotalCost'), interestingOnly: false });
  assert.equal(`${total.role} ${total.name}`, 'status Total Cost', 'the total is named');
  // Its caption is its name, not read a second time beside it.
  assert.deepEqual(nodes.filter((n) => n.name === 'Total Cost'), []);
  assert.equal(find('textbox', 'Cost of Clothing').description, 'Counted as 12');
  assert.equal(find('textbox', 'Cost of Clothing').invalid, 'true');
  assert.equal(find('textbox', 'Cost of Tickets').invalid, undefined);
  // The total and the marks are announced together, once, by the page's
  // status line, a polite live region read whole; the total itself stays
  // quiet.
  const status = await page.$eval('#said', (e) => ({
    role: e.getAttribute('role'), atomic: e.getAttribute('aria-atomic'), text: e.textContent.trim(),
  }));
  assert.deepEqual(status, {
    role: 'status', atomic: 'true', text: 'Total Cost 12, Cost of Clothing, Counted as 12',
  });
  assert.equal(await page.$eval('#lblTotalCost', (e) => e.getAttribute('aria-live')), 'off');
  await page.close();
});

// A screen reader says a button's description, never its access key by
// itself: the description names the key as the platform writes it.
for (const { platform, language, keys } of [
  { platform: null, language: 'en', keys: ['Calculate (Alt+C)', 'Reset (Alt+R)', 'Exit (Alt+X)'] },
  { platform: 'MacIntel', language: 'en', keys: ['Calculate (⌃⌥C)', 'Reset (⌃⌥R)', 'Exit (⌃⌥X)'] },
  { platform: null, language: 'de', keys: ['Berechnen (Alt+B)', 'Löschen (Alt+L)', 'Beenden (Alt+E)'] },
]) {
  test(`each button's description names its access key (${platform ?? 'Linux'}, ${language})`, async () => {
    const prepare = platform && ((page) => page.evaluateOnNewDocument((name) => {
      Object.defineProperty(navigator, 'platform', { get: () => name });
    }, platform));
    const page = await open(served.browser, `${served.server.url}?lang=${language}`, { prepare });
    const described = [];
    for (const id of ['cmdCalculate', 'cmdReset', 'cmdExit']) {
      described.push((await page.accessibility.snapshot({ root: await page.$(`#${id}`) })).description);
    }
    assert.deepEqual(described, keys);
    await page.close();
  });
}
