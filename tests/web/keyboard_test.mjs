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

test('the focus starts on Calculate and Tab walks the window\'s order, the picture included', async () => {
  const page = await open(served.browser, served.server.url);
  assert.equal(await focused(page), 'cmdCalculate');
  const forward = [];
  for (let i = 0; i < tabOrder.length; ++i) {
    await page.keyboard.press('Tab');
    forward.push(await focused(page));
  }
  assert.deepEqual(forward, [...tabOrder.slice(1), 'cmdCalculate']);
  const backward = [];
  for (let i = 0; i < tabOrder.length; ++i) {
    await chord(page, ['Shift'], 'Tab');
    backward.push(await focused(page));
  }
  assert.deepEqual(backward, [...tabOrder].reverse());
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

test('Exit in a tab clears the evening and says the tab can be closed', async () => {
  const page = await open(served.browser, served.server.url);
  await typeEvening(page, ['12']);
  await chord(page, ['Alt'], 'KeyC');
  await chord(page, ['Alt'], 'KeyX');
  assert.deepEqual(await textsOf(page), ['', '', '', '', '']);
  assert.equal(await totalOf(page), '');
  const note = await page.$eval('#closed', (e) => ({ hidden: e.hidden, text: e.textContent }));
  assert.equal(note.hidden, false);
  assert.match(note.text, /close this tab/);
  await page.close();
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
