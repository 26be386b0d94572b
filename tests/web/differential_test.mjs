// The page's core against the native one: random evenings, 10,000 texts and
// more, through Calculate in the browser's WebAssembly and in a native
// program built from the same sources (native_calculate.cpp). Totals,
// marks, texts, the focus and every call on the form must be the same.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, test } from 'node:test';
import { open, servedInChromium } from './browser.mjs';

const evenings = 2500; // five texts each
const served = servedInChromium();
const work = mkdtempSync(join(tmpdir(), 'tovrin-web-differential-'));
after(() => {
  rmSync(work, { recursive: true, force: true });
});

// The page answers ./core.js with the core's module, which its script
// holds bundled, and ./core.wasm with its WebAssembly, which the page
// carries; no service worker in between.
async function coreModule(page) {
  const modules = process.env.TOVRIN_WEB_MODULES;
  const files = {
    '/core.js': { contentType: 'text/javascript', body: readFileSync(join(modules, 'core.js')) },
    '/core.wasm': { contentType: 'application/wasm', body: readFileSync(join(modules, 'core.wasm')) },
  };
  await page.setBypassServiceWorker(true);
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    const file = files[new URL(request.url()).pathname];
    if (file) {
      request.respond({ status: 200, ...file });
    } else {
      request.continue();
    }
  });
}

// A small seeded generator (mulberry32), so a failure can be run again.
function generator(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// Texts built from what the reading gives meaning to, mixed with what it
// does not: digits of several scripts, signs, exponents, &H and &O, blanks
// of every kind it drops, the decimal marks of each separator tried and the
// full-width period, and letters, currency and emoji that end a number.
const pieces = ['0', '1', '2', '3', '5', '7', '9', '12', '250', '9999999', '16777217', '.', '.5',
  '-', '+', 'e', 'E', 'd', 'D', 'e+', 'e-', 'e38', 'e39', 'e308', 'e309', 'e-50', 'e-400', '&H', '&h',
  '&O', '&o', 'F', 'ff', 'FFFF', '7FFF', '17', ' ', '\t', '\n', '\r', '\u00a0', '\u202f', '\u200b',
  '\u200e', '\u2060', '\ufeff', ',', '$', '€', 'dollars', 'x', '\u0663', '\u0660', '\u06f5', '\uff13',
  '\u0967', '\u2212', '😀', '٫', '&', '00000000000000000000001', '1'.repeat(40),
  // The full-width digits and period, and the bidirectional controls.
  '\uff12', '\uff0e', '\uff0e\uff15', '\u202e', '\u2067', '\u2069'];

function randomText(random) {
  const length = Math.floor(random() * 7);
  let text = '';
  for (let i = 0; i < length; ++i) text += pieces[Math.floor(random() * pieces.length)];
  return text;
}

const hex = (text) => Buffer.from(text, 'utf8').toString('hex') || '-';

test(`${evenings * 5} random texts give the same results in the page's core and the native core`, async () => {
  const random = generator(20261214);
  const separators = ['.', ',', '٫', '\u202f,'];
  const input = [];
  for (let i = 0; i < evenings; ++i) {
    const texts = Array.from({ length: 5 }, () => randomText(random));
    input.push({ separator: separators[i % separators.length], texts });
  }
  const eveningsFile = join(work, 'evenings.txt');
  writeFileSync(eveningsFile, input.map((e) => [hex(e.separator), ...e.texts.map(hex)].join(' ')).join('\n') + '\n');
  const nativeFile = join(work, 'native.txt');
  execFileSync(process.env.TOVRIN_NATIVE_CALCULATE, [eveningsFile, nativeFile]);
  const native = readFileSync(nativeFile, 'utf8').trimEnd().split('\n');

  // The core as the page's script bundles it (core.js, an ES module),
  // imported into the page as it stands.
  const page = await open(served.browser, served.server.url, { prepare: coreModule });
  const web = await page.evaluate(async (evenings) => {
    const { default: TovrinCore } = await import('./core.js');
    const core = await TovrinCore();
    const encoder = new TextEncoder();
    const hex = (text) => [...encoder.encode(text)].map((b) => b.toString(16).padStart(2, '0')).join('') || '-';
    return evenings.map(({ separator, texts }) => {
      // The tests' recording form, as the native side has it.
      const form = {
        texts: [...texts], caption: '', focus: null, counted: [null, null, null, null, null], calls: [],
        getText(i) { this.calls.push(`GetText ${i}`); return this.texts[i]; },
        setText(i, text) { this.calls.push(`SetText ${i}`); if (this.texts[i] !== text) this.counted[i] = null; this.texts[i] = text; },
        setTotalCaption(text) { this.calls.push('SetTotalCaption'); this.caption = text; },
        getTotalCaption() { this.calls.push('GetTotalCaption'); return this.caption; },
        showCounted(i, mark) { this.calls.push(`ShowCounted ${i}`); this.counted[i] = mark; },
        getCounted(i) { this.calls.push(`GetCounted ${i}`); return this.counted[i]; },
        moveFocus(target) { this.calls.push('MoveFocus'); this.focus = target; },
        // Asked once, as the form is made, like the native form's constructor
        // argument: not one of the calls a command makes.
        decimalSeparator() { return separator; },
        endProgram() { this.calls.push('EndProgram'); },
      };
      const calculator = new core.Calculator(form);
      const failure = calculator.calculate();
      calculator.delete();
      const result = failure === core.Failure.None ? 'ok'
        : failure === core.Failure.Overflow ? 'overflow' : 'other';
      const marks = form.counted.map((m) => (m ? `${m.used}:${hex(m.countedAs)}` : '-'));
      return [result, hex(form.caption), form.focus ?? '-', form.calls.join(','), ...marks,
        ...form.texts.map(hex)].join('|');
    });
  }, input);
  await page.close();

  assert.equal(web.length, native.length);
  const differences = web.map((line, i) => [i, line, native[i]]).filter(([, w, n]) => w !== n);
  const overflows = native.filter((line) => line.startsWith('overflow')).length;
  const marked = native.filter((line) => /\|\d+:/.test(line)).length;
  console.log(`${web.length} evenings, ${web.length * 5} texts: ${differences.length} differences; ` +
    `${overflows} overflows, ${marked} with a box read in part`);
  assert.deepEqual(differences.slice(0, 5), []);
  // The texts reached every path worth comparing.
  assert.ok(overflows > 50 && marked > 500 && overflows < web.length / 2);
});
