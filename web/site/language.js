// The page's language and its numbers: the first of the browser's languages
// the window speaks, in that language's direction, and the digits and
// decimal separator of the browser's own locale.
import { buttons, boxes, languages } from './facts.js';
import { $, isMac } from './page.js';

// The window's texts, by language and source text (index.html, from the
// catalogues).
const texts = JSON.parse($('texts').textContent);
const spoken = new Map(Object.keys(texts).map((tag) => [tag.toLowerCase(), tag]));

// A tag as Intl reads it (pt_BR written as pt-BR); null for what is not a
// language tag at all.
function localeOf(tag) {
  try {
    return new Intl.Locale(tag.replace(/_/g, '-'));
  } catch {
    return null;
  }
}

// The catalogue that serves one of the browser's languages, by the window's
// rule (LoadWindowTranslation, ui/application.h):
//   1. Chinese goes by its script: Traditional (zh-Hant, and zh-TW, zh-HK
//      and zh-MO, which write it) to the zh-TW translation, Simplified (zh,
//      zh-Hans, zh-CN, zh-SG and any other) to zh-CN.
//   2. Any other language is taken as written, then shorter by a part at a
//      time: de-AT finds de, en-GB the source, English.
//   3. Else a catalogue of the same language for another region: pt and
//      pt-PT find pt-BR.
function catalogueFor(tag) {
  const locale = localeOf(tag);
  if (!locale) return undefined;
  if (locale.language === 'zh') {
    const traditional = locale.script ? locale.script === 'Hant'
      : ['TW', 'HK', 'MO'].includes(locale.region);
    return spoken.get(traditional ? 'zh-tw' : 'zh-cn');
  }
  const parts = locale.baseName.toLowerCase().split('-');
  for (let n = parts.length; n > 0; n--) {
    const found = spoken.get(parts.slice(0, n).join('-'));
    if (found) return found;
  }
  return [...spoken.values()].find((s) => s.split('-')[0] === locale.language);
}

// The first of the browser's languages (in its order) that the page speaks;
// English, the source, where none is. ?lang= stands in for the browser's
// languages.
const asked = new URLSearchParams(location.search).get('lang');
const wanted = asked ? [asked] : navigator.languages?.length ? navigator.languages : [navigator.language];
export const language = wanted.map(catalogueFor).find(Boolean) ?? 'en';
export const tr = (source) => texts[language][source] ?? source;

// Sentences one after another, as the language writes them: after a
// full-width stop (Chinese and Japanese 。, ！, ？) the next sentence follows
// at once, after any other with a space.
export const joinSentences = (...sentences) => sentences.reduce((text, sentence) =>
  (!text ? sentence : /[\u3002\uff01\uff0e\uff1f]$/u.test(text) ? text + sentence : `${text} ${sentence}`), '');

// A message under its own heading, without the lead that repeats the heading
// ("Overflow: an amount …" under "Overflow" reads "An amount …"), so that a
// dialog is not read "Overflow. Overflow: …". The rest starts its sentence
// with the capital the language writes (Turkish i to İ).
export function underHeading(heading, text) {
  const lead = text.startsWith(heading) && /^\s*[:\uff1a]\s*/u.exec(text.slice(heading.length));
  if (!lead) return text;
  const rest = text.slice(heading.length + lead[0].length);
  if (!rest) return text;
  const first = String.fromCodePoint(rest.codePointAt(0));
  return first.toLocaleUpperCase(language) + rest.slice(first.length);
}

const rightToLeft = languages[language]?.direction === 'rtl';

// Numbers as the user's locale writes them: the core writes ASCII digits
// with the separator it is given, and reads that separator as a decimal
// mark; the page shows the locale's digits. The locale is the browser's own
// first tag, not the catalogue's key: de-CH writes a period where de writes
// a comma, ar-EG writes ١٢٫٥. A tag without a region is read in the region
// its language is most likely written in (Intl.Locale's maximize: ar is
// ar-EG, fa fa-IR), as the window's Qt reads a bare language: engines
// disagree on a bare language's own numbering (ar gives 12.5 in one, ١٢٫٥ in
// another), never on a region's.
function numbersOf(tag) {
  const locale = tag && localeOf(tag);
  if (!locale) return null;
  const region = locale.region ?? locale.maximize().region;
  return new Intl.NumberFormat(region ? new Intl.Locale(locale, { region }) : locale,
    { useGrouping: false });
}
// The separator and the ten digits, from the first tag that gives a number
// format. They are made when first asked for (when the core starts, or a
// total is shown), not while the page is waiting to be painted: a number
// format is slow to make, and the later candidates are never made at all.
let numberFacts = null;
function numbers() {
  if (numberFacts) return numberFacts;
  let format;
  for (const tag of [asked, navigator.languages?.[0], navigator.language, language]) {
    format = numbersOf(tag);
    if (format) break;
  }
  numberFacts = {
    separator: format.formatToParts(1.5).find((p) => p.type === 'decimal')?.value ?? '.',
    digits: [...'0123456789'].map((d) => format.format(Number(d))),
  };
  return numberFacts;
}
export const separator = () => numbers().separator;
export const inLocalDigits = (text) => text.replace(/[0-9]/g, (d) => numbers().digits[d]);

// The page in its language: direction, title, description and manifest,
// captions (each button's access key underlined), tips and the picture's
// description.
export function applyLanguage() {
  document.documentElement.lang = language;
  document.documentElement.dir = rightToLeft ? 'rtl' : 'ltr';
  document.title = tr('Tovrin Cost Calculator');
  $('title').textContent = document.title;
  // What a search or an installed app shows: the store listing's summary,
  // and the manifest in the page's language.
  const description = document.querySelector('meta[name="description"]');
  description.content = tr(description.content);
  const manifest = languages[language]?.manifest;
  if (manifest) document.querySelector('link[rel="manifest"]').href = manifest;
  for (const name of Object.values(buttons)) {
    const button = $(name);
    const caption = tr(button.dataset.caption);
    const at = caption.search(/&[^&]/);
    button.replaceChildren();
    if (at < 0) {
      button.textContent = caption.replace(/&&/g, '&');
    } else {
      const key = document.createElement('u');
      key.textContent = caption[at + 1];
      button.append(caption.slice(0, at), key, caption.slice(at + 2));
    }
    button.title = tr(button.dataset.tip);
    // The access key, said by a screen reader with the tip.
    if (at >= 0) {
      const letter = caption[at + 1].toLocaleUpperCase(language);
      button.title += ` (${isMac ? `⌃⌥${letter}` : `Alt+${letter}`})`;
      button.setAttribute('aria-keyshortcuts', `${isMac ? 'Control+Alt' : 'Alt'}+${letter}`);
    }
  }
  for (const element of document.querySelectorAll('[data-text]')) {
    const text = tr(element.dataset.text);
    if (element.tagName === 'IMG') element.alt = text;
    else element.textContent = text;
  }
  for (const name of boxes) $(name).title = tr($(name).dataset.tip);
}
