// The keys the window answers that a browser does not: the access keys, Tab
// going round, and Ctrl+Z right after Reset.
import { buttons, languages, tabOrder } from './facts.js';
import { language } from './language.js';

const $ = (id) => document.getElementById(id);

// Access keys: the language's own letters (the one after "&" in each
// translated caption), and the English ones besides, as the window takes
// Alt+C, Alt+R and Alt+X in any language.
const letters = (tag) => Object.entries(languages[tag]?.access ?? {});
const accessKeys = [
  ...letters(language).map(([name, key]) => ({ key: key.toLocaleLowerCase(language), name })),
  ...letters('en').map(([name, key]) => ({ key: key.toLowerCase(), name, latin: true })),
];

const isMac = /Mac|iPhone|iPad/.test(navigator.platform);

// The commands the keys run: run(name), canTakeBack(), takeBack() and
// dialogOpen() (commands.js).
export function answerKeys({ run, canTakeBack, takeBack, dialogOpen }) {
  document.addEventListener('keydown', (e) => {
    if (dialogOpen()) return;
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
        $(buttons[hit.name]).focus();
        run(hit.name);
      }
      return;
    }
    // Tab goes round, as in the window: from the last control (the picture)
    // back to the first (Calculate) and, with Shift, the other way. The
    // browser's own controls stay a key away (F6, Ctrl+L).
    if (e.key === 'Tab' && !e.altKey && !e.ctrlKey && !e.metaKey) {
      const [first, last] = [$(tabOrder[0]), $(tabOrder.at(-1))];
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
        canTakeBack()) {
      e.preventDefault();
      takeBack();
    }
  });
}
