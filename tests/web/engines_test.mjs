// What every engine must do with the page, written once and run in the
// engine TOVRIN_ENGINE names (chromium, firefox or webkit; engines.mjs):
// a clean load, an evening by keyboard alone, the mark under what did not
// count, the overflow dialog and the focus after it, Reset taken back,
// Arabic mirrored with the engine's own digits. One browser serves all of
// a run's rows, each in a fresh page.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { startEngine } from './engines.mjs';

const name = process.env.TOVRIN_ENGINE ?? 'chromium';
let engine;
before(async () => { engine = await startEngine(name); });
after(async () => { await engine?.close(); });

const focused = (tab) => tab.evaluate(() => document.activeElement?.id ?? '');
const totalOf = (tab) => tab.evaluate(() => document.getElementById('lblTotalCost').value);
const textsOf = (tab) => tab.evaluate(() => [...document.querySelectorAll('input')].map((e) => e.value));
const accessKey = (tab, key) => tab.press(key, engine.accessChord);

// Types the amounts into the boxes from wherever the focus is, by Tab alone.
async function typeEvening(tab, amounts) {
  for (let i = 0; (await focused(tab)) !== 'txtTransportation'; ++i) {
    assert.ok(i < 10, 'Tab reaches the first box');
    await tab.press('Tab');
  }
  for (const [i, amount] of amounts.entries()) {
    await tab.type(amount);
    if (i < amounts.length - 1) await tab.press('Tab');
  }
}

// Opens the page, runs `row` on it, and checks that nothing was logged as
// an error meanwhile.
async function onPage(path, row) {
  const tab = await engine.open(path);
  try {
    await row(tab);
    assert.deepEqual(await tab.errors(), []);
  } finally {
    await tab.close();
  }
}

// First, while the caption face is new to the browser: an engine that
// rejects part of a font says so once, when it first loads it.
test(`${name}: the page loads and draws its captions without an error`, () => onPage('', async (tab) => {
  const face = await tab.evaluate(async () => {
    await document.fonts.ready;
    const [loaded] = await document.fonts.load('16px "PT Sans Narrow"');
    await new Promise(requestAnimationFrame);
    return loaded?.status ?? 'none';
  });
  assert.equal(face, 'loaded');
}));

test(`${name}: an evening adds up by keyboard alone`, () => onPage('', async (tab) => {
  assert.equal(await focused(tab), 'cmdCalculate');
  await typeEvening(tab, ['25', '150.50', '80', '45.25', '60']);
  await accessKey(tab, 'KeyC');
  assert.equal(await totalOf(tab), '360.75');
  assert.equal(await focused(tab), 'cmdReset');
  await tab.press('Enter');
  assert.deepEqual(await textsOf(tab), ['', '', '', '', '']);
  assert.equal(await totalOf(tab), '');
  assert.equal(await focused(tab), 'txtTransportation');
}));

test(`${name}: what a box did not count is drawn with a wavy red underline`, () => onPage('', async (tab) => {
  await typeEvening(tab, ['30 dollars', '12']);
  await accessKey(tab, 'KeyC');
  assert.equal(await totalOf(tab), '42');
  const drawn = await tab.evaluate(() => [...document.querySelectorAll('.mark .uncounted')].map((e) => {
    const style = getComputedStyle(e);
    return {
      text: e.textContent,
      line: style.textDecorationLine,
      style: style.textDecorationStyle,
      color: style.textDecorationColor,
    };
  }));
  assert.deepEqual(drawn[0], { text: 'dollars', line: 'underline', style: 'wavy', color: 'rgb(204, 0, 0)' });
  assert.equal(drawn[1].text, '');
}));

test(`${name}: an overflow opens a modal dialog, and the focus comes back after it`, () => onPage('', async (tab) => {
  const dialog = () => tab.evaluate(() => {
    const d = document.getElementById('error');
    return { open: d.open, modal: d.getAttribute('aria-modal') === 'true', title: document.getElementById('error-title').textContent };
  });
  // The page puts the focus back on the dialog's close event, which comes
  // a task after the dialog has closed: the next key waits for it.
  const closing = () => tab.evaluate(() => {
    window.dialogClosed = new Promise((done) =>
      document.getElementById('error').addEventListener('close', () => setTimeout(done), { once: true }));
  });
  const closed = () => tab.evaluate(() => window.dialogClosed);
  await typeEvening(tab, ['1e39', '5']);
  await accessKey(tab, 'KeyC');
  assert.deepEqual(await dialog(), { open: true, modal: true, title: 'Overflow' });
  assert.equal(await focused(tab), 'error-ok');
  await closing();
  await tab.press('Enter');
  await closed();
  assert.equal((await dialog()).open, false);
  assert.equal(await focused(tab), 'cmdCalculate');
  assert.deepEqual(await textsOf(tab), ['1e39', '5', '', '', '']);
  assert.equal(await totalOf(tab), '');
  // Escape closes it the same way, and the next key counts.
  await tab.press('Enter');
  assert.equal((await dialog()).open, true);
  await closing();
  await tab.press('Escape');
  await closed();
  assert.equal((await dialog()).open, false);
  assert.equal(await focused(tab), 'cmdCalculate');
  await tab.press('Tab');
  assert.equal(await focused(tab), 'cmdReset');
}));

test(`${name}: Ctrl+Z right after Reset brings the evening back`, () => onPage('', async (tab) => {
  await typeEvening(tab, ['25', '30 dollars']);
  await accessKey(tab, 'KeyC');
  await accessKey(tab, 'KeyR');
  assert.deepEqual(await textsOf(tab), ['', '', '', '', '']);
  await tab.press('KeyZ', ['Control']);
  assert.deepEqual(await textsOf(tab), ['25', '30 dollars', '', '', '']);
  assert.equal(await totalOf(tab), '55');
  assert.equal(await focused(tab), 'cmdReset');
  assert.equal(await tab.evaluate(() => document.getElementById('txtClothing-counted').textContent),
    'Counted as 30');
}));

test(`${name}: Arabic reads right to left, with the engine's own digits`, () => onPage('?lang=ar-EG', async (tab) => {
  const root = await tab.evaluate(() => ({ dir: document.documentElement.dir, lang: document.documentElement.lang }));
  assert.deepEqual(root, { dir: 'rtl', lang: 'ar' });
  const [first, third] = await tab.evaluate(() => ['txtTransportation', 'txtTickets']
    .map((id) => document.getElementById(id).getBoundingClientRect().left));
  assert.ok(first > third, 'the first box stands on the right');
  await typeEvening(tab, ['12.5', '30']);
  await accessKey(tab, 'KeyC');
  const expected = await tab.evaluate(() => new Intl.NumberFormat('ar-EG', { useGrouping: false }).format(42.5));
  assert.equal(await totalOf(tab), expected);
}));

// WebKitGTK's window is 447 px at its narrowest, so in every engine the
// phone is a frame of a phone's width inside the page.
test(`${name}: at a phone's width the boxes stand in one column, with nothing to scroll sideways`, () => onPage('', async (tab) => {
  const phone = await tab.evaluate(() => new Promise((resolve, reject) => {
    const frame = document.createElement('iframe');
    frame.style.cssText = 'position: fixed; inset: 0 auto auto 0; width: 360px; height: 640px; border: 0';
    frame.src = location.href;
    document.body.append(frame);
    const give = Date.now() + 10000;
    // Looks until the page in the frame is ready; whatever goes wrong in a
    // look ends the wait with it, as a timer's exception would go nowhere.
    (function look() {
      try {
        // The frame's first document, about:blank, may still have no root.
        const page = frame.contentDocument;
        if (!page?.documentElement?.hasAttribute('data-ready')) {
          if (Date.now() > give) reject(new Error('the page in the frame never got ready'));
          else setTimeout(look, 50);
          return;
        }
        const root = page.documentElement;
        resolve({
          sideways: root.scrollWidth - root.clientWidth,
          boxes: [...page.querySelectorAll('input')].map((box) => box.getBoundingClientRect())
            .map(({ left, top, width }) => ({ left, top, width })),
        });
      } catch (e) {
        reject(e);
      }
    }());
  }));
  assert.equal(phone.sideways, 0);
  assert.equal(phone.boxes.length, 5);
  for (const [i, box] of phone.boxes.entries()) {
    assert.equal(box.left, phone.boxes[0].left, `box ${i + 1} stands under the first`);
    assert.ok(box.width <= 360 && box.width >= 300, `box ${i + 1} is ${box.width} px wide`);
    if (i > 0) assert.ok(box.top > phone.boxes[i - 1].top, `box ${i + 1} is below box ${i}`);
  }
}));
