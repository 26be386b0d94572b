// The page's layout: the window's places from its control table at 704 px
// and wider (mirrored for a right-to-left language), one column on a phone
// with nothing to scroll sideways and targets a finger can hit, and every
// language's captions whole.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import { open, servedInChromium, site } from './browser.mjs';

const served = servedInChromium();

const table = JSON.parse(readFileSync(process.env.TOVRIN_WEB_CONTROLS, 'utf8'));
const px = (twips) => Math.round(twips / table.twipsPerPixel);
const clientWidth = px(table.clientArea[2]);
const languages = JSON.parse(/<script type="application\/json" id="texts">(.*?)<\/script>/s
  .exec(readFileSync(`${site()}/index.html`, 'utf8'))[1]);

// Each control's box relative to the form, as the page lays it out.
const places = (page) => page.evaluate(() => {
  const form = document.getElementById('Form1').getBoundingClientRect();
  return Object.fromEntries([...document.querySelectorAll('[data-place]')].map((e) => {
    const r = e.getBoundingClientRect();
    return [e.dataset.place, { left: r.left - form.left, top: r.top - form.top, width: r.width, height: r.height }];
  }));
});

for (const [language, mirrored] of [['en', false], ['he', true]]) {
  test(`at the window's width each control stands where the table puts it (${language})`, async () => {
    const page = await open(served.browser, `${served.server.url}?lang=${language}`, { width: 800 });
    const shown = await places(page);
    for (const { kind, name, twips } of table.controls) {
      const [left, top, width, height] = twips.map(px);
      const at = shown[name];
      assert.ok(at, `${name} is on the page`);
      assert.equal(Math.round(at.top), top, `${name}'s top`);
      // Mirrored, each place's right edge stands as far from the right as
      // its left edge did from the left.
      const edge = mirrored ? clientWidth - Math.round(at.left + at.width) : Math.round(at.left);
      assert.equal(edge, left, `${name}'s leading edge`);
      if (kind === 'box' || kind === 'total') assert.equal(Math.round(at.width), width, `${name}'s width`);
      if (kind === 'button') assert.ok(at.width >= width, `${name} is at least as wide as designed`);
      if (kind !== 'caption' && kind !== 'picture') assert.equal(Math.round(at.height), height, `${name}'s height`);
    }
    await page.close();
  });
}

test('on a 360 px phone: one column in tab order, no sideways scroll, 44 px targets, the numeric keyboard', async () => {
  const page = await open(served.browser, served.server.url, { width: 360, height: 740 });
  const fit = await page.evaluate(() => ({
    scroll: document.documentElement.scrollWidth, width: document.documentElement.clientWidth,
  }));
  assert.ok(fit.scroll <= fit.width, `page ${fit.scroll} px wide in ${fit.width} px`);
  const shown = await places(page);
  const focusable = ['cmdCalculate', 'cmdReset', 'cmdExit', 'txtTransportation', 'txtClothing',
    'txtTickets', 'txtFlowers', 'txtDinner'];
  for (const name of focusable) assert.ok(shown[name].height >= 44, `${name} is ${shown[name].height} px high`);
  const tops = [...focusable, 'Picture1'].map((name) => shown[name].top);
  assert.deepEqual(tops, [...tops].sort((a, b) => a - b), 'the column follows the tab order');
  const modes = await page.$$eval('input', (all) => all.map((e) => e.inputMode));
  assert.deepEqual(modes, Array(5).fill('decimal'));
  await page.close();
});

for (const language of Object.keys(languages)) {
  test(`every caption and button shows whole in ${language}, wide and on a phone`, async () => {
    for (const width of [800, 360]) {
      const page = await open(served.browser, `${served.server.url}?lang=${language}`, { width });
      const clipped = await page.evaluate(() => [...document.querySelectorAll('button, label, .caption')]
        .filter((e) => e.scrollWidth > e.clientWidth + 1 || e.scrollHeight > e.clientHeight + 1)
        .map((e) => `${e.id}: ${e.textContent}`));
      assert.deepEqual(clipped, [], `clipped at ${width} px`);
      const fit = await page.evaluate(() => document.documentElement.scrollWidth <= document.documentElement.clientWidth);
      assert.ok(fit, `no sideways scroll at ${width} px`);
      if (width === 800) {
        // No two controls overlap, as in the window.
        const shown = Object.entries(await places(page));
        for (const [i, [a, p]] of shown.entries()) {
          for (const [b, q] of shown.slice(i + 1)) {
            const apart = p.left + p.width <= q.left || q.left + q.width <= p.left ||
              p.top + p.height <= q.top || q.top + q.height <= p.top;
            assert.ok(apart, `${a} and ${b} overlap`);
          }
        }
      }
      await page.close();
    }
  });
}
