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

test('on a 360 px phone: one column in tab order, the buttons after the total, no sideways scroll, 44 px targets, the numeric keyboard', async () => {
  const page = await open(served.browser, served.server.url, { width: 360, height: 740 });
  const fit = await page.evaluate(() => ({
    scroll: document.documentElement.scrollWidth, width: document.documentElement.clientWidth,
  }));
  assert.ok(fit.scroll <= fit.width, `page ${fit.scroll} px wide in ${fit.width} px`);
  const shown = await places(page);
  // The amounts first, then their total and what to do with them: after
  // the last amount Calculate is the next control down.
  const focusable = ['txtTransportation', 'txtClothing', 'txtTickets', 'txtFlowers', 'txtDinner',
    'cmdCalculate', 'cmdReset', 'cmdExit'];
  for (const name of focusable) assert.ok(shown[name].height >= 44, `${name} is ${shown[name].height} px high`);
  const tops = [...focusable.slice(0, 5), 'lblTotalCost', ...focusable.slice(5), 'Picture1'].map((name) => shown[name].top);
  assert.deepEqual(tops, [...tops].sort((a, b) => a - b), 'the column follows the tab order');
  const order = await page.$$eval('button, input, [tabindex]', (all) => all.map((e) => e.id).filter((id) => id !== 'back' && id !== 'error-ok'));
  assert.deepEqual(order, [...focusable, 'Picture1'], 'the tab order follows the column');
  const modes = await page.$$eval('input', (all) => all.map((e) => e.inputMode));
  assert.deepEqual(modes, Array(5).fill('decimal'));
  await page.close();
});

// The total's digits: in the middle of its box in one column, as the
// boxes' own text is; at the top in the window's layout, as in the window.
for (const [width, where] of [[360, 'middle'], [800, 'top']]) {
  test(`at ${width} px the total's digits stand at the ${where} of its box`, async () => {
    const page = await open(served.browser, served.server.url, { width, height: 740 });
    await page.type('#txtTransportation', '42.5');
    await page.click('#cmdCalculate');
    const { inside, text } = await page.$eval('#lblTotalCost', (total) => {
      const digits = document.createRange();
      digits.selectNodeContents(total);
      const box = total.getBoundingClientRect();
      const style = getComputedStyle(total);
      const edge = (side) => parseFloat(style[`border${side}Width`]) + parseFloat(style[`padding${side}`]);
      const { top, bottom } = digits.getBoundingClientRect();
      return { inside: { top: box.top + edge('Top'), bottom: box.bottom - edge('Bottom') }, text: { top, bottom } };
    });
    if (where === 'middle') {
      assert.ok(Math.abs(text.top + text.bottom - inside.top - inside.bottom) <= 2,
        `digits ${text.top}-${text.bottom} in ${inside.top}-${inside.bottom}`);
    } else {
      assert.ok(Math.abs(text.top - inside.top) <= 1, `digits from ${text.top}, box from ${inside.top}`);
    }
    await page.close();
  });
}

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

// The phone's flow: the focus starts on the first box, the keyboard's Enter
// key says "next" and moves on, from the last box to Calculate; no focus
// ring or access-key underline until a hardware keyboard is used. Wider,
// the window's tab order again.
test('on a phone Enter moves from box to box and on to Calculate; wider, the window\'s order', async () => {
  const page = await open(served.browser, served.server.url, {
    width: 360, height: 740, prepare: (p) => p.setViewport({ width: 360, height: 740, hasTouch: true, isMobile: true }),
  });
  const focused = () => page.evaluate(() => document.activeElement?.id ?? '');
  assert.equal(await focused(), 'txtTransportation');
  const hints = await page.$$eval('input', (all) => all.map((e) => e.enterKeyHint));
  assert.deepEqual(hints, ['next', 'next', 'next', 'next', 'done']);
  const walked = [];
  for (const amount of ['1', '2', '3', '4', '5']) {
    await page.keyboard.type(amount);
    await page.keyboard.press('Enter');
    walked.push(await focused());
  }
  assert.deepEqual(walked, ['txtClothing', 'txtTickets', 'txtFlowers', 'txtDinner', 'cmdCalculate']);
  assert.equal(await page.$eval('#lblTotalCost', (e) => e.value), '', 'Enter in a box runs no command');
  await page.keyboard.press('Enter');
  assert.equal(await page.$eval('#lblTotalCost', (e) => e.value), '15');
  assert.equal(await focused(), 'cmdReset');
  // Turned to the window's width (a tablet on its side): the window's tab
  // order, the focus kept.
  await page.setViewport({ width: 800, height: 700, hasTouch: true, isMobile: true });
  await page.waitForFunction(() => document.querySelector('button').id === 'cmdCalculate', { timeout: 5000 });
  const order = await page.$$eval('#Form1 button, #Form1 input, #Form1 [tabindex]', (all) => all.map((e) => e.id));
  assert.deepEqual(order, ['cmdCalculate', 'cmdReset', 'cmdExit', 'txtTransportation', 'txtClothing',
    'txtTickets', 'txtFlowers', 'txtDinner', 'Picture1']);
  assert.equal(await focused(), 'cmdReset');
  const wideHints = await page.$$eval('input', (all) => all.map((e) => e.enterKeyHint));
  assert.deepEqual(wideHints, Array(5).fill(''));
  // And back to one column.
  await page.setViewport({ width: 360, height: 740, hasTouch: true, isMobile: true });
  await page.waitForFunction(() => document.querySelector('#Form1 button').id === 'cmdCalculate' &&
    document.querySelector('#Form1 button').previousElementSibling?.id !== 'title', { timeout: 5000 });
  assert.equal((await page.$$eval('#Form1 button, #Form1 input', (all) => all.map((e) => e.id)))[0], 'txtTransportation');
  assert.equal(await focused(), 'cmdReset');
  await page.close();
});

const cues = (page) => page.evaluate(() => ({
  ring: getComputedStyle(document.activeElement).outlineStyle,
  underlines: [...document.querySelectorAll('button u')].map((u) => getComputedStyle(u).textDecorationLine),
}));
for (const width of [360, 800]) {
  test(`at ${width} px the focus ring and the access keys' underlines show once a hardware key is pressed, not before`, async () => {
    const page = await open(served.browser, served.server.url, { width });
    assert.deepEqual(await cues(page), { ring: 'none', underlines: ['none', 'none', 'none'] });
    await page.keyboard.press('Tab');
    assert.deepEqual(await cues(page), { ring: 'solid', underlines: ['underline', 'underline', 'underline'] });
    await page.close();
  });
}

// The browser's text size honoured: at 200 % (a default font of 32 px)
// every text is twice the size; the window's places need twice the width,
// and narrower the page is one column; nothing overlaps, nothing clips,
// nothing scrolls sideways.
async function openWithTextSize(url, width, pixels) {
  return open(served.browser, url, {
    width,
    height: 900,
    prepare: async (page) => {
      const cdp = await page.createCDPSession();
      await cdp.send('Page.enable');
      await cdp.send('Page.setFontSizes', { fontSizes: { standard: pixels, fixed: Math.round(pixels * 13 / 16) } });
    },
  });
}
const overlaps = (shown) => {
  const found = [];
  for (const [i, [a, p]] of shown.entries()) {
    for (const [b, q] of shown.slice(i + 1)) {
      const apart = p.left + p.width <= q.left + 0.5 || q.left + q.width <= p.left + 0.5 ||
        p.top + p.height <= q.top + 0.5 || q.top + q.height <= p.top + 0.5;
      if (!apart) found.push(`${a} and ${b}`);
    }
  }
  return found;
};
for (const language of ['en', 'de', 'ar']) {
  for (const width of [800, 1600]) {
    test(`at 200 % text, ${width} px wide (${language}): ${width < 1408 ? 'one column' : 'the window\'s places, twice as large'}, nothing overlaps or clips`, async () => {
      const page = await openWithTextSize(`${served.server.url}?lang=${language}`, width, 32);
      const sizes = await page.$$eval('label, .caption, button, input, output', (all) =>
        [...new Set(all.map((e) => getComputedStyle(e).fontSize))]);
      assert.deepEqual(sizes, ['32px'], 'every text at the browser\'s size');
      const shown = await places(page);
      assert.deepEqual(overlaps(Object.entries(shown)), []);
      const clipped = await page.evaluate(() => [...document.querySelectorAll('button, label, .caption, input, output')]
        .filter((e) => e.scrollWidth > e.clientWidth + 1 || e.scrollHeight > e.clientHeight + 1)
        .map((e) => `${e.id}: ${e.textContent}`));
      assert.deepEqual(clipped, []);
      const fit = await page.evaluate(() => document.documentElement.scrollWidth <= document.documentElement.clientWidth);
      assert.ok(fit, 'no sideways scroll');
      if (width >= 1408) {
        for (const { name, twips } of table.controls) {
          const top = px(twips[1]);
          assert.equal(Math.round(shown[name].top), 2 * top, `${name}'s top`);
        }
      } else {
        const left = new Set(['txtTransportation', 'txtDinner', 'cmdCalculate', 'cmdExit'].map((n) => Math.round(shown[n].left)));
        assert.equal(left.size, 1, 'one column');
      }
      await page.close();
    });
  }
}

// Forced colours (Windows' high contrast): the mark keeps its copy of the
// box's text unseen, so the text is not drawn twice.
test('in forced colours the mark shows its line, not a second copy of the text', async () => {
  const page = await open(served.browser, served.server.url, {
    prepare: async (p) => {
      const cdp = await p.createCDPSession();
      await cdp.send('Emulation.setEmulatedMedia', { features: [{ name: 'forced-colors', value: 'active' }] });
    },
  });
  assert.ok(await page.evaluate(() => matchMedia('(forced-colors: active)').matches));
  await page.focus('#txtTransportation');
  await page.keyboard.type('30 dollars');
  await page.click('#cmdCalculate');
  const mark = await page.$eval('#txtTransportation + .mark', (m) => [...m.children].map((e) => ({
    text: e.textContent, color: getComputedStyle(e).color, line: getComputedStyle(e).textDecorationLine,
  })));
  assert.deepEqual(mark.map((m) => [m.text, m.color]), [['30 ', 'rgba(0, 0, 0, 0)'], ['dollars', 'rgba(0, 0, 0, 0)']]);
  assert.equal(mark[1].line, 'underline');
  await page.close();
});
