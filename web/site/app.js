// The page's form: CostForm for the core (web/core_binding.cpp) on the
// page's controls, the keys the window answers, and the page's language.
// The commands themselves are the core's, compiled to WebAssembly.
import TovrinCore from './core.js';

const items = ['txtTransportation', 'txtClothing', 'txtTickets', 'txtFlowers', 'txtDinner'];
const $ = (id) => document.getElementById(id);
const boxes = items.map($);
const total = $('lblTotalCost');
const buttons = { calculate: $('cmdCalculate'), reset: $('cmdReset'), exit: $('cmdExit') };

// --- Language: the first of the browser's languages the window speaks. ---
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
const language = chooseLanguage(asked ? [asked] : navigator.languages ?? [navigator.language]);
const tr = (source) => texts[language][source] ?? source;
// Each language's direction, from the table of languages (i18n/languages.tsv).
const rightToLeft = JSON.parse($('directions').textContent)[language] === 'rtl';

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
const separator = numbers.formatToParts(1.5).find((p) => p.type === 'decimal')?.value ?? '.';
const localDigits = [...'0123456789'].map((d) => numbers.format(Number(d)));
const inLocalDigits = (text) => text.replace(/[0-9]/g, (d) => localDigits[d]);

// Access keys: the letter after "&" in each translated caption, and the
// English ones besides, as the window takes Alt+C, Alt+R and Alt+X in any
// language.
const accessKeys = [];
function applyLanguage() {
  document.documentElement.lang = language;
  document.documentElement.dir = rightToLeft ? 'rtl' : 'ltr';
  document.title = tr('Tovrin Cost Calculator');
  $('title').textContent = document.title;
  for (const [name, button] of Object.entries(buttons)) {
    const caption = tr(button.dataset.caption);
    const at = caption.search(/&[^&]/);
    button.replaceChildren();
    if (at < 0) {
      button.textContent = caption.replace(/&&/g, '&');
    } else {
      const key = document.createElement('u');
      key.textContent = caption[at + 1];
      button.append(caption.slice(0, at), key, caption.slice(at + 2));
      accessKeys.push({ key: caption[at + 1].toLocaleLowerCase(language), name });
    }
    button.title = tr(button.dataset.tip);
  }
  for (const [name, english] of [['calculate', 'c'], ['reset', 'r'], ['exit', 'x']]) {
    accessKeys.push({ key: english, name, latin: true });
  }
  for (const element of document.querySelectorAll('[data-text]')) {
    const text = tr(element.dataset.text);
    if (element.tagName === 'IMG') element.alt = text;
    else element.textContent = text;
  }
  for (const box of boxes) box.title = tr(box.dataset.tip);
  total.title = tr(total.dataset.tip);
}
applyLanguage();

// --- CostForm on the page. -------------------------------------------------
let caption = '';
const marks = items.map(() => null);

function clearMark(i) {
  marks[i] = null;
  const box = boxes[i];
  box.removeAttribute('aria-invalid');
  $(`${items[i]}-counted`).textContent = '';
  const mark = box.nextElementSibling;
  mark.firstElementChild.textContent = '';
  mark.lastElementChild.textContent = '';
}

// Where in a string (UTF-16 units) the first `bytes` bytes of its UTF-8
// end: the core counts what it read in UTF-8.
function unitsOf(text, bytes) {
  let units = 0;
  for (const c of text) {
    if (bytes <= 0) break;
    const point = c.codePointAt(0);
    bytes -= point < 0x80 ? 1 : point < 0x800 ? 2 : point < 0x10000 ? 3 : 4;
    units += c.length;
  }
  return units;
}

function drawMark(i) {
  const box = boxes[i];
  const mark = box.nextElementSibling;
  const at = unitsOf(box.value, marks[i].used);
  mark.firstElementChild.textContent = box.value.slice(0, at);
  mark.lastElementChild.textContent = box.value.slice(at);
  mark.scrollLeft = box.scrollLeft;
}

const form = {
  getText: (i) => boxes[i].value,
  setText(i, text) {
    if (boxes[i].value !== text) clearMark(i);
    boxes[i].value = text;
  },
  setTotalCaption(text) {
    caption = text;
    total.value = inLocalDigits(text);
  },
  getTotalCaption: () => caption,
  showCounted(i, mark) {
    clearMark(i);
    if (!mark) return;
    marks[i] = mark;
    $(`${items[i]}-counted`).textContent =
      tr('Counted as %1').replace('%1', inLocalDigits(mark.countedAs));
    drawMark(i);
  },
  getCounted: (i) => marks[i],
  moveFocus(target) {
    $(target).focus();
  },
  decimalSeparator: () => separator,
  endProgram() {
    // A window the browser lets the page close (an installed app's) closes;
    // a tab stays, cleared, with word that it can be closed.
    window.close();
    if (window.closed) return;
    items.forEach((_, i) => form.setText(i, ''));
    form.setTotalCaption('');
    const note = $('closed');
    note.hidden = false;
    // The window's catalogues have no such sentence: it is the page's own,
    // in English.
    note.textContent = 'The calculator has ended. You can close this tab now.';
  },
};

// --- The commands, each run by the core and guarded there. -----------------
// What stopped a command (the core's Failure), in the window's words for it.
const failureWords = {
  Overflow: ['Overflow', 'Overflow: an amount or the total is too large to calculate.'],
  OutOfMemory: ['Out of memory', 'There is not enough memory to finish the calculation.'],
  Other: ['Error', 'An unexpected error stopped the calculation.'],
};
let Failure = null;
const ready = TovrinCore().then((core) => {
  Failure = core.Failure;
  return new core.Calculator(form);
});
let calculator = null;
ready.then((c) => {
  calculator = c;
  performance.mark('core-ready');
  document.documentElement.dataset.ready = '';
});

const dialog = $('error');
let focusAfterError = null;
function report(failure) {
  if (failure === Failure.None) return;
  const kind = Object.keys(failureWords).find((name) => Failure[name] === failure) ?? 'Other';
  const [title, text] = failureWords[kind].map(tr);
  $('error-title').textContent = title;
  $('error-text').textContent =
    `${text} ${tr('Nothing has been changed. Correct the amount and try again.')}`;
  focusAfterError = document.activeElement;
  dialog.showModal();
  $('error-ok').focus();
}
$('error-ok').addEventListener('click', () => dialog.close());
dialog.addEventListener('close', () => {
  // As in the window: the page carries on as it was, the focus included.
  (focusAfterError && document.contains(focusAfterError) ? focusAfterError : buttons.calculate).focus();
  focusAfterError = null;
});

function run(name) {
  if (!calculator || dialog.open) return;
  $('closed').hidden = true;
  report(calculator[name]());
}
for (const [name, button] of Object.entries(buttons)) {
  button.addEventListener('click', () => run(name));
}

boxes.forEach((box, i) => {
  box.addEventListener('input', () => {
    calculator?.typed();
    clearMark(i);
  });
  box.addEventListener('scroll', () => { if (marks[i]) drawMark(i); });
  // Enter in a box runs no command.
  box.addEventListener('keydown', (e) => { if (e.key === 'Enter') e.preventDefault(); });
});

// --- Keys the window answers. -----------------------------------------------
const isMac = /Mac|iPhone|iPad/.test(navigator.platform);
document.addEventListener('keydown', (e) => {
  if (dialog.open) return;
  // Access keys: Alt (Chromium and Windows), Alt+Shift (Firefox), and
  // Ctrl+Option on a Mac (Safari). Ctrl+Alt elsewhere is AltGr, which types.
  const chord = e.altKey && !e.metaKey && (isMac || !e.ctrlKey);
  if (chord) {
    const typed = e.key.length === 1 ? e.key.toLocaleLowerCase(language) : '';
    const latin = /^Key([A-Z])$/.exec(e.code)?.[1].toLowerCase() ?? '';
    const hit = accessKeys.find((a) => !a.latin && (a.key === typed || a.key === latin)) ??
      accessKeys.find((a) => a.latin && a.key === latin);
    if (hit) {
      e.preventDefault();
      buttons[hit.name].focus();
      run(hit.name);
    }
    return;
  }
  // Tab goes round, as in the window: from the picture back to Calculate
  // and, with Shift, the other way. The browser's own controls stay a key
  // away (F6, Ctrl+L).
  if (e.key === 'Tab' && !e.altKey && !e.ctrlKey && !e.metaKey) {
    const [first, last] = [buttons.calculate, $('Picture1')];
    const from = e.shiftKey ? first : last;
    if (document.activeElement === from) {
      e.preventDefault();
      (e.shiftKey ? last : first).focus();
    }
    return;
  }
  // Ctrl+Z right after Reset brings the evening back; otherwise it is the
  // box's own undo.
  if ((e.ctrlKey || e.metaKey) && !e.altKey && !e.shiftKey && e.code === 'KeyZ' &&
      calculator?.canTakeBack()) {
    e.preventDefault();
    report(calculator.takeBack());
  }
});

// Installable and offline: the service worker keeps every file of the page.
if ('serviceWorker' in navigator && location.protocol !== 'file:') {
  // The worker's scripts are always asked of the server, so that a new
  // build's list of files (site-cache.js) is seen.
  navigator.serviceWorker.register('sw.js', { updateViaCache: 'none' }).catch(() => {});
}

buttons.calculate.focus();
