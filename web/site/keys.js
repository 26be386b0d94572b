// The keys the window answers that a browser does not: the access keys,
// Ctrl+Z right after Reset or Exit, Ctrl+C copying the total; and the form
// in the order of the layout it is shown in, with Enter moving on in one
// column.
import { boxes, buttons, languages, tabOrder, total, wideQuery } from './facts.js';
import { ended, resume } from './form.js';
import { language } from './language.js';
import { $, isMac } from './page.js';

// Access keys: the language's own letters (the one after "&" in each
// translated caption), and the English ones besides, as the window takes
// Alt+C, Alt+R and Alt+X in any language.
const letters = (tag) => Object.entries(languages[tag]?.access ?? {});
const accessKeys = [
  ...letters(language).map(([name, key]) => ({ key: key.toLocaleLowerCase(language), name })),
  ...letters('en').map(([name, key]) => ({ key: key.toLowerCase(), name, latin: true })),
];

// A Mac's shortcut key is Command; everywhere else it is Ctrl.
const shortcut = (e) => (isMac ? e.metaKey && !e.ctrlKey : e.ctrlKey && !e.metaKey) && !e.altKey;

// The access key chord. Alt (Chromium and Windows) or Alt+Shift (Firefox);
// Ctrl+Alt there is AltGr, which types. On a Mac, Option alone types (⌥E is
// € on a German keyboard): its chord is Ctrl+Option, as Safari has it.
const accessChord = (e) => e.altKey && !e.metaKey && (isMac ? e.ctrlKey : !e.ctrlKey);

// The form in the order it is shown. From the window's width up, the
// window's tab order (Calculate, Reset, Exit, the five boxes, the picture).
// In one column the boxes come first, then the total, then the buttons and
// the picture, so that Calculate is at hand after the last amount: the
// focus follows the column, and the phone keyboard's Enter moves from box
// to box and from the last one to Calculate.
const wide = matchMedia(wideQuery);
const buttonsInOrder = tabOrder.filter((name) => Object.values(buttons).includes(name)).map($);
export const oneColumn = () => !wide.matches;

function followLayout() {
  const focused = document.activeElement;
  if (wide.matches) {
    $(boxes[0]).closest('.row').before(...buttonsInOrder);
  } else {
    $(total).closest('.row').after(...buttonsInOrder);
  }
  boxes.forEach((name, i) => {
    if (wide.matches) $(name).removeAttribute('enterkeyhint');
    else $(name).enterKeyHint = i < boxes.length - 1 ? 'next' : 'done';
  });
  // Moving a control takes the focus from it; it stays where it was.
  if (focused !== document.activeElement) focused?.focus({ preventScroll: true });
}

// Where the focus starts: on Calculate, as in the window; in one column on
// the first box, where the column starts.
export function focusStart() {
  $(oneColumn() ? boxes[0] : buttons.calculate).focus({ preventScroll: true });
}

// Ctrl+C where nothing is selected (a button, the picture, a box without a
// selection) copies the total as it is shown; a selection anywhere is the
// browser's to copy.
function nothingSelected() {
  const focused = document.activeElement;
  if (focused instanceof HTMLInputElement && focused.selectionStart !== focused.selectionEnd) return false;
  return (document.getSelection()?.toString() ?? '') === '';
}
function copyTotal(text) {
  const byCommand = () => {
    const put = (e) => {
      e.clipboardData.setData('text/plain', text);
      e.preventDefault();
    };
    document.addEventListener('copy', put, { once: true, capture: true });
    try {
      document.execCommand('copy');
    } finally {
      document.removeEventListener('copy', put, { capture: true });
    }
  };
  if (navigator.clipboard?.writeText) navigator.clipboard.writeText(text).catch(byCommand);
  else byCommand();
}

// Keys from a hardware keyboard (Tab, or any chord) show the focus ring and
// the access keys' underlines (html data-keyboard, style.css); a touch
// screen's typing alone does not.
function noteKeyboard(e) {
  const chord = e.altKey || e.ctrlKey || e.metaKey ||
    ['Tab', 'Alt', 'Control', 'Meta', 'AltGraph', 'F6', 'F10'].includes(e.key);
  if (chord) document.documentElement.dataset.keyboard = '';
}

// The commands the keys run: run(name), canTakeBack(), takeBack() and
// dialogOpen() (commands.js).
export function answerKeys({ run, canTakeBack, takeBack, dialogOpen }) {
  followLayout();
  wide.addEventListener('change', followLayout);
  document.addEventListener('keydown', (e) => {
    noteKeyboard(e);
    if (dialogOpen()) return;
    // After Exit in a tab, Ctrl+Z (⌘Z) brings the evening back; no other
    // key is the calculator's.
    if (ended()) {
      if (shortcut(e) && !e.shiftKey && e.code === 'KeyZ') {
        e.preventDefault();
        resume();
      }
      return;
    }
    if (accessChord(e)) {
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
    // Enter in a box runs no command (form.js); in one column it moves on,
    // from the last box to Calculate.
    const box = boxes.indexOf(e.target.id);
    if (e.key === 'Enter' && box >= 0 && oneColumn() && !e.altKey && !e.ctrlKey && !e.metaKey) {
      $(boxes[box + 1] ?? buttons.calculate).focus();
      return;
    }
    if (shortcut(e) && !e.shiftKey && e.code === 'KeyC' && nothingSelected() && $(total).value) {
      e.preventDefault();
      copyTotal($(total).value);
      return;
    }
    // Ctrl+Z right after Reset brings the evening back; otherwise it is the
    // box's own undo.
    if (shortcut(e) && !e.shiftKey && e.code === 'KeyZ' && canTakeBack()) {
      e.preventDefault();
      takeBack();
    }
  });
}
