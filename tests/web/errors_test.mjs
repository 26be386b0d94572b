// What the page says when a command fails: for each kind of failure the
// core gives, the window's title and text for it, in the page's language,
// in a modal dialog; the page then carries on as it was.
//
// An overflow comes from the core itself (an amount too large). The other
// kinds no amount can cause, so for those the page's script is bundled
// again with a stand-in core.js: the real core, whose Calculator's calculate
// gives the kind named in the address (?fail=OutOfMemory) by the core's own
// Failure names.
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, renameSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { before, test } from 'node:test';
import { bundle, inlineScript } from '../../web/tools/pack_page.mjs';
import { focused, open, servedInChromium, site } from './browser.mjs';

const served = servedInChromium();

const standIn = `
import RealCore from './real-core.js';
export default async function TovrinCore(options) {
  const core = await RealCore(options);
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

// The built page with its script bundled from the page's modules and the
// stand-in in place of core.js.
let standInPage;
before(() => {
  const modules = mkdtempSync(join(tmpdir(), 'tovrin-web-errors-'));
  try {
    cpSync(process.env.TOVRIN_WEB_MODULES, modules, { recursive: true });
    renameSync(join(modules, 'core.js'), join(modules, 'real-core.js'));
    writeFileSync(join(modules, 'core.js'), standIn);
    const built = readFileSync(join(site(), 'index.html'), 'utf8');
    const [script] = /<script>[\s\S]*?<\/script>/.exec(built);
    standInPage = inlineScript(built.replace(script, '<script src="app.js"></script>'),
      'app.js', bundle(join(modules, 'app.js')));
  } finally {
    rmSync(modules, { recursive: true, force: true });
  }
});

// The page served with the stand-in core, and no service worker in between
// to serve the real one from its cache.
async function failingCore(page) {
  await page.setBypassServiceWorker(true);
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    if (new URL(request.url()).pathname === '/') {
      request.respond({ status: 200, contentType: 'text/html; charset=utf-8', body: standInPage });
    } else {
      request.continue();
    }
  });
}

// What the dialog says, in the language's own words: its heading, then its
// text, which does not open by repeating the heading, with the advice after
// it as the language joins two sentences; and its button.
const kinds = [
  { fail: null, amount: '1e39', words: {
    en: ['Overflow', 'An amount or the total is too large to calculate. Nothing has been changed. Correct the amount and try again.', 'OK'],
    de: ['Überlauf', 'Ein Betrag oder die Summe ist zu groß für die Berechnung. Es wurde nichts geändert. Korrigieren Sie den Betrag und versuchen Sie es erneut.', 'OK'],
    ja: ['オーバーフロー', '金額または合計が大きすぎて計算できません。何も変更されていません。金額を修正して、もう一度お試しください。', 'OK'],
    'zh-CN': ['溢出', '某项金额或总费用过大，无法计算。未做任何更改。请更正金额后重试。', '确定'],
    fr: ['Dépassement de capacité', 'Un montant ou le total est trop grand pour être calculé. Rien n’a été modifié. Corrigez le montant et réessayez.', 'OK'],
    es: ['Desbordamiento', 'Un importe o el total es demasiado grande para calcularlo. No se ha cambiado nada. Corrija el importe y vuelva a intentarlo.', 'Aceptar'],
  } },
  { fail: 'OutOfMemory', amount: '45', words: {
    en: ['Out of memory', 'There is not enough memory to finish the calculation. Nothing has been changed. Correct the amount and try again.', 'OK'],
    de: ['Nicht genügend Arbeitsspeicher', 'Es ist nicht genügend Arbeitsspeicher frei, um die Berechnung abzuschließen. Es wurde nichts geändert. Korrigieren Sie den Betrag und versuchen Sie es erneut.', 'OK'],
  } },
  { fail: 'Other', amount: '45', words: {
    en: ['Error', 'An unexpected error stopped the calculation. Nothing has been changed. Correct the amount and try again.', 'OK'],
    de: ['Fehler', 'Ein unerwarteter Fehler hat die Berechnung abgebrochen. Es wurde nichts geändert. Korrigieren Sie den Betrag und versuchen Sie es erneut.', 'OK'],
    'zh-TW': ['錯誤', '計算因未預期的錯誤而中止。未做任何變更。請更正金額後再試一次。', '確定'],
  } },
];

for (const { fail, amount, words } of kinds) {
  for (const [language, [shownTitle, shownText, shownOk]] of Object.entries(words)) {
    test(`${fail ?? 'Overflow'} in ${language}: its own title and text`, async () => {
      const query = new URLSearchParams({ lang: language, ...(fail ? { fail } : {}) });
      const page = await open(served.browser, `${served.server.url}?${query}`,
        fail ? { prepare: failingCore } : {});

      await page.focus('#txtFlowers');
      await page.keyboard.type(amount);
      await page.focus('#cmdCalculate');
      await page.keyboard.press('Enter');
      const dialog = await page.$eval('#error', (d) => ({
        open: d.open,
        modal: d.getAttribute('aria-modal'),
        title: document.getElementById('error-title').textContent,
        text: document.getElementById('error-text').textContent,
        ok: document.getElementById('error-ok').textContent,
      }));
      assert.deepEqual(dialog, {
        open: true, modal: 'true', title: shownTitle, text: shownText, ok: shownOk,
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
