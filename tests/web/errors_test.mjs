// What the page says when a command fails: for each kind of failure the
// core gives, the window's title and text for it, in the page's language,
// in a modal dialog; the page then carries on as it was.
//
// An overflow comes from the core itself (an amount too large). The other
// kinds no amount can cause, so for those the page gets a stand-in core.js:
// the real core, whose Calculator's calculate gives the kind named in the
// address (?fail=OutOfMemory) by the core's own Failure names.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { focused, open, servedInChromium } from './browser.mjs';

const served = servedInChromium();

const standIn = `
import RealCore from './core.js?real';
export default async function TovrinCore() {
  const core = await RealCore();
  const fail = new URLSearchParams(location.search).get('fail');
  if (!(fail in core.Failure)) throw new Error(\`the core has no Failure named \${fail}\`);
  function Calculator(form) {
    const real = new core.Calculator(form);
    return {
      calculate: () => core.Failure[fail],
      reset: () => real.reset(),
      exit: () => real.exit(),
      typed: () => real.typed(),
      canTakeBack: () => real.canTakeBack(),
      takeBack: () => real.takeBack(),
    };
  }
  return { Failure: core.Failure, Calculator };
}
`;

// The page with its core.js replaced by the stand-in, and no service worker
// in between to serve the real one from its cache.
async function failingCore(page) {
  await page.setBypassServiceWorker(true);
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    const url = new URL(request.url());
    if (url.pathname.endsWith('/core.js') && url.search === '') {
      request.respond({ status: 200, contentType: 'text/javascript', body: standIn });
    } else {
      request.continue();
    }
  });
}

const nothingChanged = 'Nothing has been changed. Correct the amount and try again.';
const kinds = [
  { fail: null, amount: '1e39', title: 'Overflow',
    text: 'Overflow: an amount or the total is too large to calculate.' },
  { fail: 'OutOfMemory', amount: '45', title: 'Out of memory',
    text: 'There is not enough memory to finish the calculation.' },
  { fail: 'Other', amount: '45', title: 'Error',
    text: 'An unexpected error stopped the calculation.' },
];

for (const language of ['en', 'de']) {
  for (const { fail, amount, title, text } of kinds) {
    test(`${fail ?? 'Overflow'} in ${language}: its own title and text`, async () => {
      const query = new URLSearchParams({ lang: language, ...(fail ? { fail } : {}) });
      const page = await open(served.browser, `${served.server.url}?${query}`,
        fail ? { prepare: failingCore } : {});
      // The words the window has for it in this language, from the page's
      // own copy of the catalogues; English is the source text.
      const words = await page.evaluate((language, sources) => {
        const texts = JSON.parse(document.getElementById('texts').textContent)[language];
        return sources.map((s) => texts[s]);
      }, language, [title, text, nothingChanged]);
      const [shownTitle, shownText, shownNothing] =
        language === 'en' ? [title, text, nothingChanged] : words;
      if (language !== 'en') {
        assert.ok(shownTitle && shownText && shownNothing, 'the catalogue translates them');
        assert.notEqual(shownText, text);
      }

      await page.focus('#txtFlowers');
      await page.keyboard.type(amount);
      await page.focus('#cmdCalculate');
      await page.keyboard.press('Enter');
      const dialog = await page.$eval('#error', (d) => ({
        open: d.open,
        modal: d.getAttribute('aria-modal'),
        title: document.getElementById('error-title').textContent,
        text: document.getElementById('error-text').textContent,
      }));
      assert.deepEqual(dialog, {
        open: true, modal: 'true', title: shownTitle, text: `${shownText} ${shownNothing}`,
      });
      const tree = await page.accessibility.snapshot({ root: await page.$('#error') });
      assert.equal(tree.name, shownTitle);
      assert.equal(await focused(page), 'error-ok');

      await page.keyboard.press('Enter');
      assert.equal(await page.$eval('#error', (d) => d.open), false);
      assert.equal(await focused(page), 'cmdCalculate');
      assert.equal(await page.$eval('#lblTotalCost', (e) => e.value), '');
      assert.deepEqual(await page.$$eval('input', (all) => all.map((e) => e.value)),
        ['', '', '', amount, '']);
      assert.deepEqual(page.errors, []);
      await page.close();
    });
  }
}
