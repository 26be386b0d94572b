// The page as a blind user meets it: Orca, the GNOME screen reader, reads
// Debian's Chromium (a real window, not headless) while the keyboard works
// the page, and each row checks what Orca says: the evening's total, a box
// read in part said with it, a repeated command said again, the error
// dialog opening and closing, the access keys, and the total's name read
// once.
//
// Runs on the display and session bus it is given (CTest puts
// private-x-server.sh --window-manager and dbus-run-session around it).
// Orca runs in tests/screen_reader/orca_listen.py, which starts the
// accessibility bus and writes each utterance as it is said. Keys go
// through the X server (xdotool), as a person's do, so that Orca hears
// them; every step waits for Orca's own words, never for a fixed time.
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import { after, before, test } from 'node:test';
import puppeteer from 'puppeteer-core';
import { serve, site } from './browser.mjs';

// Generous: Orca and Chromium share two busy cores with other tests.
const STEP_TIMEOUT = 60_000;
const START_TIMEOUT = 150_000;

const scratch = mkdtempSync(join(tmpdir(), 'tovrin-orca-'));
const orcaLog = join(scratch, 'orca.log');

// What Orca has said, in order, with a reader waiting for more.
const said = [];
let heard = () => {};
let listener;
let server;
let browser;
let failed = false;

function startOrca() {
  const script = new URL('../screen_reader/orca_listen.py', import.meta.url).pathname;
  listener = spawn('python3', [script, orcaLog], { stdio: ['pipe', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error('Orca did not start')), START_TIMEOUT);
    listener.on('exit', (code) => reject(new Error(`orca_listen.py ended with status ${code}`)));
    createInterface({ input: listener.stdout }).on('line', (line) => {
      const utterance = JSON.parse(line);
      if (utterance === 'started') {
        clearTimeout(timer);
        resolve();
        return;
      }
      // Orca ends what it reads of a live region where it ends, blanks
      // included; a word's own spacing stays.
      said.push(utterance.trim());
      heard();
    });
  });
}

// Utterances before `mark` belong to earlier steps.
let mark = 0;

// Waits until Orca has said each of `utterances`, whole, after the last
// step's; in any order, as Orca says a live region's news and a new focus
// as each comes, and other words (the keys it echoes) may come between.
async function hear(step, ...utterances) {
  const from = mark;
  const deadline = Date.now() + STEP_TIMEOUT;
  for (;;) {
    const found = utterances.map((u) => said.indexOf(u, from));
    if (!found.includes(-1)) {
      mark = Math.max(...found) + 1;
      return said.slice(from, mark);
    }
    const left = deadline - Date.now();
    if (left <= 0) {
      const missing = utterances.filter((_, i) => found[i] === -1);
      throw new Error(`${step}: Orca did not say ${JSON.stringify(missing)}; ` +
        `in this step it said ${JSON.stringify(said.slice(from))}`);
    }
    await new Promise((resolve) => {
      const timer = setTimeout(resolve, left);
      heard = () => { clearTimeout(timer); resolve(); };
    });
  }
}

// Keys as a person presses them: a chord holds its modifier down over the
// letter (xdotool's "alt+c" lets go of Alt first, and Orca then takes a
// bare "c"), and keys come at a fast typist's pace.
const xdotool = (...args) => execFileSync('xdotool', args);
const press = (...keys) => xdotool('key', '--delay', '30', ...keys);
const type = (text) => xdotool('type', '--delay', '30', text);
const chord = (modifier, key) => xdotool('keydown', modifier, 'key', key, 'keyup', modifier);

before(async () => {
  await startOrca();
  server = await serve(site());
  // The page given on the command line, so that it opens with the focus in
  // it, not in the address bar.
  browser = await puppeteer.launch({
    executablePath: process.env.TOVRIN_CHROMIUM ?? '/usr/bin/chromium',
    headless: false,
    defaultViewport: null,
    ignoreDefaultArgs: ['--enable-automation'],
    args: [...(process.getuid?.() === 0 ? ['--no-sandbox'] : []),
      '--force-renderer-accessibility', '--ozone-platform=x11', '--test-type',
      '--disable-features=Translate', '--no-first-run', '--no-default-browser-check',
      '--disable-extensions', '--window-position=0,0', '--window-size=1000,900', server.url],
    env: { ...process.env, GTK_MODULES: 'gail:atk-bridge', ACCESSIBILITY_ENABLED: '1' },
  });
  const [page] = await browser.pages();
  await page.waitForSelector('html[data-ready]', { timeout: STEP_TIMEOUT });
});

after(async () => {
  await browser?.close();
  await server?.close();
  listener?.stdin.end();
  if (listener && listener.exitCode === null) {
    await new Promise((resolve) => listener.on('exit', resolve));
  }
  if (failed) console.error(`Orca's whole debug log: ${orcaLog}`);
  else rmSync(scratch, { recursive: true, force: true });
});

// Each row goes on from where the last left the page.
function row(name, body) {
  test(name, async () => {
    try {
      await body();
    } catch (error) {
      failed = true;
      throw error;
    }
  });
}

row('each button is said with its access key', async () => {
  // Orca says what has the focus while a page loads only at times: the
  // keys start once it has taken in the whole page.
  await hear('the page opens', 'Finished loading Tovrin Cost Calculator.');
  press('Tab');
  await hear('Tab', 'Reset push button.', 'Reset (Alt+R)');
  press('Tab');
  await hear('Tab', 'Exit push button.', 'Exit (Alt+X)');
  press('shift+Tab', 'shift+Tab');
  await hear('Shift+Tab twice', 'Calculate push button.', 'Calculate (Alt+C)');
});

row('the evening: its total is said', async () => {
  press('Tab', 'Tab', 'Tab');
  await hear('Tab to the first box', 'Cost of Transportation entry.');
  type('100');
  press('Tab');
  await hear('Tab', 'Cost of Clothing entry.');
  type('75.5');
  chord('alt', 'c');
  await hear('Alt+C', 'Total Cost 175.5', 'Reset push button.');
});

row('a box read in part is said with the total', async () => {
  press('Tab', 'Tab', 'Tab', 'Tab');
  await hear('Tab to the third box', 'Cost of Tickets entry.');
  type('30 Euro');
  chord('alt', 'c');
  await hear('Alt+C', 'Total Cost 205.5, Cost of Tickets, Counted as 30', 'Reset push button.');
});

row('a repeated Calculate is said again', async () => {
  chord('alt', 'c');
  await hear('Alt+C again', 'Total Cost 205.5, Cost of Tickets, Counted as 30');
});

row('Ctrl+Z after Reset says the evening it brings back', async () => {
  chord('alt', 'r');
  await hear('Alt+R', 'Cost of Transportation entry.');
  press('ctrl+z');
  await hear('Ctrl+Z', 'Total Cost 205.5, Cost of Tickets, Counted as 30', 'Reset push button.');
});

row('the error dialog is said whole as it opens, and where the focus went as it closes', async () => {
  press('Tab', 'Tab');
  await hear('Tab to the first box', 'Cost of Transportation entry 100 selected.');
  press('ctrl+a');
  type('1e39');
  chord('alt', 'c');
  await hear('Alt+C with 1e39',
    'Overflow dialog An amount or the total is too large to calculate. ' +
      'Nothing has been changed. Correct the amount and try again.',
    'OK push button.');
  const closing = mark;
  press('Return');
  await hear('Enter on OK', 'Calculate push button.');
  // The page as it was is no news: the next key's answer comes with no
  // total said between.
  press('Tab');
  await hear('Tab', 'Reset push button.');
  const stale = said.slice(closing, mark).filter((u) => u.startsWith('Total Cost'));
  assert.deepEqual(stale, [], 'the old total is not said again after the dialog');
});

row('reading the page through, the total\'s name is said once', async () => {
  // Browse mode from the top, then Orca's Say All (the keypad's +).
  press('ctrl+Home');
  const start = mark;
  press('KP_Add');
  await hear('Say All', 'Picture of a dancing couple');
  const names = said.slice(start, mark).filter((u) => u.includes('Total Cost'));
  assert.deepEqual(names, ['Total Cost'], JSON.stringify(said.slice(start, mark)));
});
