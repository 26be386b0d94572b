// The page's language and numbers, from the browser's languages (or ?lang=):
// which catalogue speaks, which way the page reads, and the digits and
// separator the total and the "Counted as" notes are written in. Every
// expected text is written here, never asked of the browser under test.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { open, servedInChromium } from './browser.mjs';

const served = servedInChromium();

// `languages` as the browser would give them, or `lang` as the address does.
const opened = ({ languages, lang, prepare }) => open(served.browser,
  lang ? `${served.server.url}?lang=${lang}` : served.server.url,
  { languages: languages ?? ['en-US'], prepare });

// The catalogue is the first of the browser's languages the page speaks: the
// exact tag before its language alone; Chinese by its script, Traditional
// for zh-Hant and for zh-TW, zh-HK and zh-MO, which write it.
for (const { languages, lang, speaks, calculate } of [
  { languages: ['zh-TW'], speaks: 'zh-TW', calculate: '計算' },
  { languages: ['zh-Hant'], speaks: 'zh-TW', calculate: '計算' },
  { languages: ['zh-HK'], speaks: 'zh-TW', calculate: '計算' },
  { languages: ['zh-MO'], speaks: 'zh-TW', calculate: '計算' },
  { languages: ['zh-Hant-TW'], speaks: 'zh-TW', calculate: '計算' },
  { languages: ['zh-Hant-HK'], speaks: 'zh-TW', calculate: '計算' },
  { languages: ['zh'], speaks: 'zh-CN', calculate: '计算' },
  { languages: ['zh-SG'], speaks: 'zh-CN', calculate: '计算' },
  { languages: ['zh-Hans-HK'], speaks: 'zh-CN', calculate: '计算' },
  { languages: ['de-CH', 'fr'], speaks: 'de', calculate: 'Berechnen' },
  { languages: ['en-GB', 'de'], speaks: 'en', calculate: 'Calculate' },
  { languages: ['sw', 'fr-CA'], speaks: 'fr', calculate: 'Calculer' },
  { languages: ['pt'], speaks: 'pt-BR', calculate: 'Calcular' },
  { lang: 'zh-HK', speaks: 'zh-TW', calculate: '計算' },
  { lang: 'pt_BR', speaks: 'pt-BR', calculate: 'Calcular' },
]) {
  test(`${lang ? `?lang=${lang}` : languages.join(', ')}: the page speaks ${speaks}`, async () => {
    const page = await opened({ languages, lang });
    const shown = await page.evaluate(() => ({
      lang: document.documentElement.lang,
      calculate: document.getElementById('cmdCalculate').textContent,
    }));
    assert.equal(shown.lang, speaks);
    assert.ok(shown.calculate.startsWith(calculate), shown.calculate);
    await page.close();
  });
}

// The direction is the table of languages', in an engine that has no
// Intl.Locale text info as in one that has.
const withoutTextInfo = (page) => page.evaluateOnNewDocument(() => {
  delete Intl.Locale.prototype.textInfo;
  delete Intl.Locale.prototype.getTextInfo;
});
for (const [lang, dir] of [['ar', 'rtl'], ['he', 'rtl'], ['fa', 'rtl'], ['de', 'ltr'], ['ja', 'ltr']]) {
  test(`${lang} reads ${dir === 'rtl' ? 'right to left' : 'left to right'} without Intl.Locale text info`, async () => {
    const page = await opened({ lang, prepare: withoutTextInfo });
    assert.equal(await page.evaluate(() => 'textInfo' in Intl.Locale.prototype), false);
    assert.equal(await page.evaluate(() => document.documentElement.dir), dir);
    await page.close();
  });
}

// Numbers in the browser's own first locale, its digits included, in the
// total and in a box's "Counted as" note; a tag without a region as that
// language's most likely region writes them (ar as ar-EG), whatever an
// engine's default for the bare language. Tickets, "30 tickets", counts as
// 30.
const boxes = ['txtTransportation', 'txtClothing', 'txtTickets'];
for (const { languages, lang, typed, total, thirty } of [
  { languages: ['fa-IR'], typed: '۱۲٫۵', total: '۴۲٫۵', thirty: '۳۰' },
  { languages: ['fa'], typed: '۱۲٫۵', total: '۴۲٫۵', thirty: '۳۰' },
  { lang: 'fa', typed: '۱۲٫۵', total: '۴۲٫۵', thirty: '۳۰' },
  { languages: ['ar-EG'], typed: '١٢٫٥', total: '٤٢٫٥', thirty: '٣٠' },
  { languages: ['ar'], typed: '١٢٫٥', total: '٤٢٫٥', thirty: '٣٠' },
  { languages: ['ar-EG-u-nu-latn'], typed: '12.5', total: '42.5', thirty: '30' },
  { languages: ['de-CH'], typed: '12.5', total: '42.5', thirty: '30' },
  { languages: ['de'], typed: '12,5', total: '42,5', thirty: '30' },
  { languages: ['zh-HK'], typed: '12.5', total: '42.5', thirty: '30' },
]) {
  test(`${lang ? `?lang=${lang}` : languages[0]}: ${typed} and 30 make ${total}`, async () => {
    const page = await opened({ languages, lang });
    await page.type(`#${boxes[0]}`, typed);
    await page.type(`#${boxes[2]}`, '30 tickets');
    await page.focus('#cmdCalculate');
    await page.keyboard.press('Enter');
    assert.equal(await page.$eval('#lblTotalCost', (e) => e.value), total);
    const note = await page.$eval(`#${boxes[2]}-counted`, (e) => e.textContent);
    assert.equal(note.match(/\p{Nd}+/gu)?.join(' '), thirty, note);
    assert.equal(await page.$eval(`#${boxes[0]}-counted`, (e) => e.textContent), '');
    await page.close();
  });
}

// The manifest and the description in the page's language: the manifest's
// name is the window's title, its description the store listing's summary.
for (const { lang, name, description, dir } of [
  { lang: 'en', name: 'Tovrin Cost Calculator', description: 'Add up what an evening at a formal dance costs', dir: 'ltr' },
  { lang: 'de', name: 'Tovrin-Kostenrechner', description: 'Zusammenrechnen, was ein Abend auf einem Ball kostet', dir: 'ltr' },
  { lang: 'he', name: 'מחשבון עלויות Tovrin', dir: 'rtl' },
  { lang: 'zh-TW', name: 'Tovrin 費用計算機', dir: 'ltr' },
]) {
  test(`the manifest and the description in ${lang}`, async () => {
    const page = await opened({ lang });
    const shown = await page.evaluate(async () => {
      const href = document.querySelector('link[rel="manifest"]').href;
      return {
        manifest: await (await fetch(href)).json(),
        description: document.querySelector('meta[name="description"]').content,
      };
    });
    assert.equal(shown.manifest.name, name);
    assert.equal(shown.manifest.lang, lang);
    assert.equal(shown.manifest.dir, dir);
    assert.equal(shown.description, shown.manifest.description);
    if (description) assert.equal(shown.description, description);
    else assert.notEqual(shown.description, 'Add up what an evening at a formal dance costs');
    // The icons are the same in every language.
    const english = await page.evaluate(async () => (await fetch('manifest.webmanifest')).json());
    assert.deepEqual(shown.manifest.icons, english.icons);
    await page.close();
  });
}

test('the total is named once: its caption, no title repeating it', async () => {
  const page = await opened({ lang: 'de' });
  const total = await page.$eval('#lblTotalCost', (e) => ({
    title: e.getAttribute('title'),
    label: document.getElementById(e.getAttribute('aria-labelledby')).textContent,
  }));
  assert.deepEqual(total, { title: null, label: 'Gesamtkosten' });
  const node = await page.accessibility.snapshot({ root: await page.$('#lblTotalCost') });
  assert.equal(node.name, 'Gesamtkosten');
  assert.equal(node.description ?? '', '');
  await page.close();
});
