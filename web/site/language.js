// The page's language and its numbers: the first of the browser's languages
// the window speaks, in that language's direction, and the digits and
// decimal separator of the browser's own locale.
import { buttons, boxes, languages, total } from './facts.js';

const $ = (id) => document.getElementById(id);

// The window's texts, by language and source text (index.html, from the
// catalogues).
const texts = JSON.parse($('texts').textContent);
function chooseLanguage(wanted) {
  const spoken = Object.keys(texts);
  for (const tag of wanted) {
    const exact = spoken.find((s) => s.toLowerCase() === tag.toLowerCase());
    if (exact) return exact;
    const base = tag.split('-')[0].toLowerCase();
    const near = spoken.find((s) => s.split('-')[0] === base);
    if (near) return near;
  }
  return 'en';
}
const asked = new URLSearchParams(location.search).get('lang');
export const language = chooseLanguage(asked ? [asked] : navigator.languages ?? [navigator.language]);
export const tr = (source) => texts[language][source] ?? source;
const rightToLeft = languages[language]?.direction === 'rtl';
const isMac = /Mac|iPhone|iPad/.test(navigator.platform);

// Numbers as the user's locale writes them: the core writes ASCII digits
// with the separator it is given, and reads that separator as a decimal
// mark; the page shows the locale's digits. The locale is the browser's own
// first tag, not the catalogue's key: de-CH writes a period where de writes
// a comma, ar-EG writes ١٢٫٥.
const numbers = (() => {
  for (const tag of [asked, navigator.languages?.[0], navigator.language, language]) {
    try {
      if (tag) return new Intl.NumberFormat(tag, { useGrouping: false });
    } catch {
      // Not a tag Intl takes (a ?lang= with an underscore): try the next.
    }
  }
  return new Intl.NumberFormat(language, { useGrouping: false });
})();
export const separator = numbers.formatToParts(1.5).find((p) => p.type === 'decimal')?.value ?? '.';
const localDigits = [...'0123456789'].map((d) => numbers.format(Number(d)));
export const inLocalDigits = (text) => text.replace(/[0-9]/g, (d) => localDigits[d]);

// The page in its language: direction, title, captions (each button's
// access key underlined), tips and the picture's description.
export function applyLanguage() {
  document.documentElement.lang = language;
  document.documentElement.dir = rightToLeft ? 'rtl' : 'ltr';
  document.title = tr('Tovrin Cost Calculator');
  $('title').textContent = document.title;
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
  $(total).title = tr($(total).dataset.tip);
}
