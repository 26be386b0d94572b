// The window's scenarios on the page, by keyboard only: the focus and the
// tab order, the access keys, Enter and Space, the overflow dialog and the
// focus after it, the marks, taking back a Reset, copying the total, Exit.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import { focused, open, servedInChromium } from './browser.mjs';

const served = servedInChromium();

const tabOrder = ['cmdCalculate', 'cmdReset', 'cmdExit', 'txtTransportation', 'txtClothing',
  'txtTickets', 'txtFlowers', 'txtDinner', 'Picture1'];
const boxes = tabOrder.slice(3, 8);

async function chord(page, modifiers, key) {
  for (const m of modifiers) await page.keyboard.down(m);
  await page.keyboard.press(key);
  for (const m of [...modifiers].reverse()) await page.keyboard.up(m);
}
const totalOf = (page) => page.$eval('#lblTotalCost', (e) => e.value);
const textsOf = (page) => page.$$eval('input', (all) => all.map((e) => e.value));

// Types the five amounts from wherever the focus is, by Tab alone.
async function typeEvening(page, amounts) {
  while ((await focused(page)) !== 'txtTransportation') await page.keyboard.press('Tab');
  for (const [i, amount] of amounts.entries()) {
    await page.keyboard.type(amount);
    if (i < amounts.length - 1) await page.keyboard.press('Tab');
  }
}

// Whether the page took a key from the browser (preventDefault): each
// keydown's verdict, in order, as the browser sees it after the page.
const watchPrevented = (page) => page.evaluate(() => {
  window.prevented = [];
  window.addEventListener('keydown', (e) => window.prevented.push(e.defaultPrevented));
});
const prevented = (page) => page.evaluate(() => window.prevented.splice(0));

test('the focus starts on Calculate, Tab walks the window\'s order, the picture included, and goes on to the browser', async () => {
  const page = await open(served.browser, served.server.url);
  assert.equal(await focused(page), 'cmdCalculate');
  await watchPrevented(page);
  const forward = [];
  for (let i = 0; i < tabOrder.length; ++i) {
    await page.keyboard.press('Tab');
    forward.push(await focused(page));
  }
  // After the picture the focus leaves the page, as on any page.
  assert.deepEqual(forward, [...tabOrder.slice(1), '']);
  await page.focus('#Picture1');
  const backward = [];
  for (let i = 0; i < tabOrder.length; ++i) {
    await chord(page, ['Shift'], 'Tab');
    backward.push(await focused(page));
  }
  // Before Calculate the focus leaves the page too (where it goes then is
  // the browser's: headless Chromium comes round to the picture).
  assert.deepEqual(backward.slice(0, -1), [...tabOrder.slice(0, -1).reverse()]);
  // Shift goes down before each Shift+Tab: a keydown of its own.
  assert.deepEqual(await prevented(page), Array(3 * tabOrder.length).fill(false));
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('an evening adds up by keyboard alone, and Enter on Reset clears it', async () => {
  const page = await open(served.browser, served.server.url);
  await typeEvening(page, ['25', '150.50', '80', '45.25', '60']);
  await chord(page, ['Alt'], 'KeyC');
  assert.equal(await totalOf(page), '360.75');
  assert.equal(await focused(page), 'cmdReset');
  await page.keyboard.press('Enter');
  assert.equal(await totalOf(page), '');
  assert.deepEqual(await textsOf(page), ['', '', '', '', '']);
  assert.equal(await focused(page), 'txtTransportation');
  await page.close();
});

for (const key of ['Enter', 'Space']) {
  test(`${key} on Calculate right after opening shows 0`, async () => {
    const page = await open(served.browser, served.server.url);
    await page.keyboard.press(key);
    assert.equal(await totalOf(page), '0');
    assert.equal(await focused(page), 'cmdReset');
    await page.close();
  });
}

test('Enter in a box runs no command', async () => {
  const page = await open(served.browser, served.server.url);
  await typeEvening(page, ['5']);
  await page.keyboard.press('Enter');
  assert.equal(await totalOf(page), '');
  assert.equal(await focused(page), 'txtTransportation');
  await page.close();
});

for (const [name, modifiers] of [['Alt', ['Alt']], ['Alt+Shift, as Firefox has it', ['Alt', 'Shift']]]) {
  test(`access keys with ${name} work from a box`, async () => {
    const page = await open(served.browser, served.server.url);
    await typeEvening(page, ['19.99', '5.01']);
    await chord(page, modifiers, 'KeyC');
    assert.equal(await totalOf(page), '25');
    await chord(page, modifiers, 'KeyR');
    assert.equal(await totalOf(page), '');
    assert.equal(await focused(page), 'txtTransportation');
    await page.close();
  });
}

test('Ctrl+Alt, which is AltGr on many keyboards, clicks nothing', async () => {
  const page = await open(served.browser, served.server.url);
  await typeEvening(page, ['7']);
  await chord(page, ['Control', 'Alt'], 'KeyC');
  assert.equal(await totalOf(page), '');
  await page.close();
});

test('a box read in part is underlined and described as counted', async () => {
  const page = await open(served.browser, served.server.url);
  await typeEvening(page, ['30 dollars', '$30', '12']);
  await chord(page, ['Alt'], 'KeyC');
  assert.equal(await totalOf(page), '42');
  const described = await page.evaluate(() => [...document.querySelectorAll('input')].map((box) =>
    box.getAttribute('aria-describedby').split(' ').map((id) => document.getElementById(id).textContent).join(' ')));
  assert.deepEqual(described, ['Counted as 30', 'Counted as 0', '', '', '']);
  const invalid = () => page.$$eval('input', (all) => all.map((e) => e.getAttribute('aria-invalid')));
  assert.deepEqual(await invalid(), ['true', 'true', null, null, null]);
  const underlined = await page.$$eval('.mark .uncounted', (all) => all.map((e) => e.textContent));
  assert.deepEqual(underlined, ['dollars', '$30', '', '', '']);
  // The mark stands for the text it was made for.
  await page.focus('#txtTransportation');
  await page.keyboard.type('0');
  const first = await page.$eval('#txtTransportation-counted', (e) => e.textContent);
  assert.equal(first, '');
  assert.deepEqual(await invalid(), [null, 'true', null, null, null]);
  await page.close();
});

// The core counts what it read in UTF-8 bytes; the page splits the box's
// text (UTF-16) there. Digits beyond the Basic Multilingual Plane take four
// bytes and two UTF-16 units each, so a wrong count splits inside them.
test('the mark splits after digits beyond the BMP (Adlam, Chakma)', async () => {
  const page = await open(served.browser, served.server.url);
  const adlam = '\u{1E953}\u{1E950}'; // 30
  const chakma = '\u{11137}\u{1113C}'; // 16, then a Chakma 0 after it
  for (const [box, text] of [['#txtTransportation', `${adlam} Euro`], ['#txtClothing', `${chakma}\u{11136}x`]]) {
    await page.$eval(box, (e, value) => { e.value = value; e.dispatchEvent(new Event('input')); }, text);
  }
  await page.click('#cmdCalculate');
  assert.equal(await totalOf(page), '190');
  const parts = await page.$$eval('.mark', (all) => all.slice(0, 2).map((m) => [m.firstElementChild.textContent, m.lastElementChild.textContent]));
  assert.deepEqual(parts, [[`${adlam} `, 'Euro'], [`${chakma}\u{11136}`, 'x']]);
  await page.close();
});

test('an overflow shows a modal dialog that names it; afterwards the keyboard still works', async () => {
  const page = await open(served.browser, served.server.url);
  await typeEvening(page, ['1e39', '5']);
  await page.focus('#cmdCalculate');
  await page.keyboard.press('Enter');
  const dialog = await page.$eval('#error', (d) => ({ open: d.open, modal: d.getAttribute('aria-modal') }));
  assert.deepEqual(dialog, { open: true, modal: 'true' });
  const name = await page.evaluate(() => document.getElementById('error-title').textContent);
  assert.equal(name, 'Overflow');
  const tree = await page.accessibility.snapshot({ root: await page.$('#error') });
  assert.equal(tree.name, 'Overflow');
  assert.equal(await focused(page), 'error-ok');
  // Tab stays inside the modal dialog.
  await page.keyboard.press('Tab');
  assert.notEqual(await focused(page), 'cmdReset');
  await page.focus('#error-ok');
  await page.keyboard.press('Enter');
  assert.equal(await page.$eval('#error', (d) => d.open), false);
  assert.equal(await focused(page), 'cmdCalculate');
  assert.equal(await totalOf(page), '');
  assert.deepEqual(await textsOf(page), ['1e39', '5', '', '', '']);
  // The very next keys count.
  await page.keyboard.press('Tab');
  assert.equal(await focused(page), 'cmdReset');
  await page.keyboard.press('Space');
  assert.deepEqual(await textsOf(page), ['', '', '', '', '']);
  // Escape closes it the same way.
  await typeEvening(page, ['1e39']);
  await chord(page, ['Alt'], 'KeyC');
  assert.equal(await page.$eval('#error', (d) => d.open), true);
  await page.keyboard.press('Escape');
  assert.equal(await page.$eval('#error', (d) => d.open), false);
  assert.equal(await focused(page), 'cmdCalculate');
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('the dialog holds the focus until it is answered: Tab, Shift+Tab and clicks stay in it', async () => {
  const page = await open(served.browser, served.server.url);
  await typeEvening(page, ['1e39', '5']);
  await page.focus('#txtClothing');
  await chord(page, ['Alt'], 'KeyC');
  assert.equal(await focused(page), 'error-ok');
  const stays = [];
  for (const modifiers of [[], ['Shift'], [], ['Shift']]) {
    await chord(page, modifiers, 'Tab');
    stays.push(await focused(page));
  }
  assert.deepEqual(stays, ['error-ok', 'error-ok', 'error-ok', 'error-ok']);
  // The page under it takes no click, and no focus from a script either.
  const inDialog = () => page.evaluate(() => document.getElementById('error').contains(document.activeElement));
  for (const id of ['txtTickets', 'cmdReset', 'cmdExit', 'txtDinner']) {
    const box = await (await page.$(`#${id}`)).boundingBox();
    await page.mouse.click(box.x + 4, box.y + 4);
    assert.ok(await inDialog(), `a click on ${id} took the focus to ${await focused(page)}`);
  }
  await page.evaluate(() => document.getElementById('txtDinner').focus());
  assert.equal(await focused(page), 'error-ok');
  assert.equal(await page.$eval('#error', (d) => d.open), true);
  assert.deepEqual(await textsOf(page), ['1e39', '5', '', '', '']);
  await page.keyboard.press('Escape');
  assert.equal(await page.$eval('#error', (d) => d.open), false);
  assert.equal(await focused(page), 'cmdCalculate');
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('Ctrl+Z right after Reset brings the evening back, and not once something is typed', async () => {
  const page = await open(served.browser, served.server.url);
  await typeEvening(page, ['25', '30 dollars']);
  await chord(page, ['Alt'], 'KeyC');
  await chord(page, ['Alt'], 'KeyR');
  await chord(page, ['Control'], 'KeyZ');
  assert.deepEqual(await textsOf(page), ['25', '30 dollars', '', '', '']);
  assert.equal(await totalOf(page), '55');
  assert.equal(await focused(page), 'cmdReset');
  assert.equal(await page.$eval('#txtClothing-counted', (e) => e.textContent), 'Counted as 30');
  await page.keyboard.press('Enter');
  await page.keyboard.type('9');
  await chord(page, ['Control'], 'KeyZ');
  assert.deepEqual(await textsOf(page), ['', '', '', '', '']);
  await page.close();
});

test('the total can be selected and copied', async () => {
  const page = await open(served.browser, served.server.url);
  await typeEvening(page, ['100000', '0.25']);
  await chord(page, ['Alt'], 'KeyC');
  await page.click('#lblTotalCost', { clickCount: 3 });
  const copied = await page.evaluate(() => new Promise((resolve) => {
    document.addEventListener('copy', () => resolve(document.getSelection().toString()), { once: true });
    document.execCommand('copy');
  }));
  assert.equal(copied.trim(), '100000.3');
  await page.close();
});

// The evening as the page shows it: the boxes, the total, the marks and
// the focus.
const eveningOf = (page) => page.evaluate(() => ({
  texts: [...document.querySelectorAll('input')].map((e) => e.value),
  total: document.getElementById('lblTotalCost').value,
  counted: [...document.querySelectorAll('[id$="-counted"]')].map((e) => e.textContent),
  underlined: [...document.querySelectorAll('.mark .uncounted')].map((e) => e.textContent),
  focus: document.activeElement?.id ?? '',
  shown: !document.getElementById('Form1').hidden,
}));
const endNote = (page) => page.evaluate(() => {
  const note = document.getElementById('closed');
  return {
    shown: !note.hidden && note.getClientRects().length > 0,
    text: document.getElementById('closed-text').textContent,
    lang: note.closest('[lang]').lang,
    back: document.getElementById('back').textContent,
    focus: document.activeElement?.id ?? '',
  };
});

test('Exit in a tab keeps the evening: the note says the tab can be closed, and Ctrl+Z or its button brings everything back', async () => {
  const page = await open(served.browser, served.server.url);
  await typeEvening(page, ['12', '30 dollars']);
  await chord(page, ['Alt'], 'KeyC');
  await page.focus('#txtClothing');
  const evening = await eveningOf(page);
  assert.equal(evening.total, '42');
  await chord(page, ['Alt'], 'KeyX');
  assert.deepEqual(await endNote(page), {
    shown: true,
    text: 'The calculator has ended, and your amounts are kept. You can close this tab now.',
    lang: 'en',
    back: 'Back to the calculator',
    focus: 'back',
  });
  assert.equal((await eveningOf(page)).shown, false);
  // While it has ended, the access keys run nothing.
  await chord(page, ['Alt'], 'KeyR');
  await chord(page, ['Control'], 'KeyZ');
  assert.equal((await endNote(page)).shown, false);
  assert.deepEqual(await eveningOf(page), { ...evening, focus: 'cmdExit' });
  // Exit by its button, and back by the note's.
  await page.keyboard.press('Enter');
  assert.equal((await endNote(page)).shown, true);
  await page.keyboard.press('Enter');
  assert.equal((await endNote(page)).shown, false);
  assert.deepEqual(await eveningOf(page), { ...evening, focus: 'cmdExit' });
  // The evening goes on.
  await page.focus('#txtTickets');
  await page.keyboard.type('8');
  await chord(page, ['Alt'], 'KeyC');
  assert.equal(await totalOf(page), '50');
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('Exit closes a window the browser lets the page close', async () => {
  const opener = await open(served.browser, served.server.url);
  const opened = new Promise((resolve) => served.browser.once('targetcreated', resolve));
  await opener.evaluate((url) => { window.open(url, '_blank', 'popup'); }, served.server.url);
  const target = await opened;
  const page = await target.page();
  await page.waitForSelector('html[data-ready]', { timeout: 10000 });
  const gone = new Promise((resolve) => {
    served.browser.on('targetdestroyed', (t) => { if (t === target) resolve('closed'); });
  });
  await page.evaluate(() => document.getElementById('cmdExit').click());
  const timeout = new Promise((resolve) => { setTimeout(resolve, 5000, 'still open').unref(); });
  assert.equal(await Promise.race([gone, timeout]), 'closed');
  await opener.close();
});

test('German: its own access keys, and Alt+C still calculates', async () => {
  const page = await open(served.browser, served.server.url, { languages: ['de-DE', 'en'] });
  assert.equal(await page.$eval('#cmdCalculate', (e) => e.textContent), 'Berechnen');
  await typeEvening(page, ['12.5']);
  await chord(page, ['Alt'], 'KeyB');
  assert.equal(await totalOf(page), '12,5');
  await chord(page, ['Alt'], 'KeyL');
  assert.equal(await totalOf(page), '');
  await typeEvening(page, ['1']);
  await chord(page, ['Alt'], 'KeyC');
  assert.equal(await totalOf(page), '1');
  await page.close();
});

test('Arabic reads right to left, with the locale\'s digits and separator', async () => {
  const page = await open(served.browser, served.server.url, { languages: ['ar-EG'] });
  const root = await page.evaluate(() => ({ dir: document.documentElement.dir, lang: document.documentElement.lang }));
  assert.deepEqual(root, { dir: 'rtl', lang: 'ar' });
  const place = (id) => page.$eval(`#${id}`, (e) => e.getBoundingClientRect().toJSON());
  const transportation = await place('txtTransportation');
  const tickets = await place('txtTickets');
  assert.ok(transportation.left > tickets.left, 'the first box stands on the right');
  await typeEvening(page, ['12.5', '٣٠']);
  await page.focus('#cmdCalculate');
  await page.keyboard.press('Enter');
  const expected = await page.evaluate(() => new Intl.NumberFormat('ar-EG', { useGrouping: false }).format(42.5));
  assert.equal(await totalOf(page), expected);
  await page.close();
});

// Calculate by the button itself, in any language.
async function calculate(page) {
  await page.focus('#cmdCalculate');
  await page.keyboard.press('Enter');
}
const noteOf = (page, box) => page.$eval(`#${box}-counted`, (e) => e.textContent);

// The decimal separator of the browser's own locale, typed, is a decimal
// mark, as the total is written with it: the box is read whole and has no
// "Counted as" note. The locale is the browser's tag, not the catalogue's
// language: de-CH writes and reads a period. A number has one mark.
for (const { tag, typed, total, counted } of [
  { tag: 'de-DE', typed: '150,50', total: '175,5', counted: '' },
  { tag: 'cs-CZ', typed: '150,50', total: '175,5', counted: '' },
  { tag: 'fa-IR', typed: '۱۵۰٫۵۰', total: '۱۷۵٫۵', counted: '' },
  { tag: 'de-CH', typed: '150.50', total: '175.5', counted: '' },
  { tag: 'de-CH', typed: '150,50', total: '175', counted: '150' },
  { tag: 'en-US', typed: '1,200', total: '26', counted: '1' },
  { tag: 'de-DE', typed: '1.000,50', total: '26', counted: '1' },
  { tag: 'ja-JP', typed: '１５０．５', total: '175.5', counted: '' },
  { tag: 'en-US', typed: '150．5', total: '175', counted: '150' },
]) {
  test(`${tag}: "${typed}" and 25 make ${total}${counted ? `, "${typed}" counted as ${counted}` : ''}`, async () => {
    const page = await open(served.browser, served.server.url, { languages: [tag] });
    await typeEvening(page, [typed, '25']);
    await calculate(page);
    assert.equal(await totalOf(page), total);
    const note = await noteOf(page, 'txtTransportation');
    if (counted) assert.ok(note.endsWith(counted), note);
    else assert.equal(note, '');
    await page.close();
  });
}

// The total typed back into a box reads as the number it shows, in each
// language the page speaks (i18n/languages.tsv), in English and in Egypt's
// Arabic and Iran's Persian: a fraction and the exponent form.
test('the total typed back reads as shown, in every language', async () => {
  const table = readFileSync(new URL('../../i18n/languages.tsv', import.meta.url), 'utf8');
  const tags = table.split('\n').filter((line) => line && !line.startsWith('#'))
    .map((line) => line.split(/\s+/)[0].replace('_', '-'));
  const differences = [];
  for (const tag of [...tags, 'en-US', 'ar-EG', 'fa-IR']) {
    const page = await open(served.browser, served.server.url, { languages: [tag] });
    for (const evening of [['10.25', '2.25'], ['12345678', '0.5']]) {
      await typeEvening(page, evening);
      await calculate(page);
      const shown = await totalOf(page);
      await page.focus('#cmdReset');
      await page.keyboard.press('Enter');
      await typeEvening(page, [shown]);
      await calculate(page);
      const again = await totalOf(page);
      const note = await noteOf(page, 'txtTransportation');
      if (again !== shown || note !== '') differences.push(`${tag}: ${shown} read back as ${again} ${note}`);
      await page.focus('#cmdReset');
      await page.keyboard.press('Enter');
    }
    await page.close();
  }
  assert.deepEqual(differences, []);
});

// A Mac, as the page sees one: its platform, in both the old and the new
// property.
const onMac = (page) => page.evaluateOnNewDocument(() => {
  Object.defineProperty(navigator, 'platform', { get: () => 'MacIntel' });
  Object.defineProperty(navigator, 'userAgentData', { get: () => ({ platform: 'macOS', mobile: false, brands: [] }) });
});

test('on a Mac the access keys are Ctrl+Option, and Command+Z takes back a Reset', async () => {
  const page = await open(served.browser, served.server.url, { prepare: onMac });
  await typeEvening(page, ['19.99', '5.01']);
  await chord(page, ['Control', 'Alt'], 'KeyC');
  assert.equal(await totalOf(page), '25');
  await chord(page, ['Control', 'Alt'], 'KeyR');
  assert.equal(await totalOf(page), '');
  await chord(page, ['Meta'], 'KeyZ');
  assert.deepEqual(await textsOf(page), ['19.99', '5.01', '', '', '']);
  assert.equal(await totalOf(page), '25');
  await page.close();
});

// Option with a letter types a character on a Mac (German: ⌥E €, ⌥L @;
// ⌥X ≈): the page leaves it to the box and runs nothing.
test('on a Mac, Option with a letter runs nothing and is left to type', async () => {
  const page = await open(served.browser, served.server.url, { prepare: onMac });
  await typeEvening(page, ['12', '30 dollars']);
  await chord(page, ['Control', 'Alt'], 'KeyC');
  await page.focus('#txtTickets');
  const evening = await eveningOf(page);
  await watchPrevented(page);
  const keys = ['KeyE', 'KeyX', 'KeyC', 'KeyR', 'KeyL', 'KeyB'];
  for (const key of keys) await chord(page, ['Alt'], key);
  assert.deepEqual(await prevented(page), Array(keys.length * 2).fill(false));
  assert.deepEqual(await eveningOf(page), evening);
  assert.equal((await endNote(page)).shown, false);
  await page.close();
});

// Ctrl+C where nothing is selected copies the total as shown; a selection
// is copied as it is.
for (const { where, select, tag, copied } of [
  { where: 'cmdReset', tag: 'en', copied: '42.5' },
  { where: 'txtTickets', tag: 'en', copied: '42.5' },
  { where: 'txtClothing', select: true, tag: 'en', copied: '30.5 dollars' },
  { where: 'cmdReset', tag: 'ar-EG', copied: '٤٢٫٥' },
]) {
  test(`Ctrl+C on ${where}${select ? ' with its text selected' : ''} (${tag}) copies ${copied}`, async () => {
    const context = served.browser.defaultBrowserContext();
    await context.overridePermissions(served.server.url, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    const page = await open(served.browser, served.server.url, { languages: [tag] });
    await page.bringToFront();
    await page.evaluate(() => navigator.clipboard.writeText('before'));
    await typeEvening(page, ['12', '30.5 dollars'].map((text) => (tag === 'ar-EG' ? text.replace('.', '٫') : text)));
    await calculate(page);
    await page.focus(`#${where}`);
    if (select) await chord(page, ['Control'], 'KeyA');
    await chord(page, ['Control'], 'KeyC');
    await page.waitForFunction(() => navigator.clipboard.readText().then((text) => text !== 'before'), { timeout: 5000 });
    const clipboard = await page.evaluate(() => navigator.clipboard.readText());
    assert.equal(clipboard, copied);
    await context.clearPermissionOverrides();
    await page.close();
  });
}
