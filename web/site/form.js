// CostForm for the core (web/core_binding.cpp) on the page's controls: the
// five boxes, the marks under what a box's reading did not count, and the
// total.
import { boxes as items, total as totalName } from './facts.js';
import { inLocalDigits, language, separator, tr } from './language.js';
import { $ } from './page.js';

export const boxes = items.map($);
const total = $(totalName);

let caption = '';
const marks = items.map(() => null);

export function clearMark(i) {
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

export const form = {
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
    boxes[i].setAttribute('aria-invalid', 'true');
    $(`${items[i]}-counted`).textContent =
      tr('Counted as %1').replace('%1', inLocalDigits(mark.countedAs));
    drawMark(i);
  },
  getCounted: (i) => marks[i],
  moveFocus(target) {
    $(target).focus();
  },
  decimalSeparator: separator,
  endProgram() {
    // A window the browser lets the page close (an installed app's) closes.
    // A tab stays open: the calculator gives way to a note that it has
    // ended, and everything stays as it was, to come back with the note's
    // button or Ctrl+Z.
    window.close();
    if (window.closed) return;
    focusAtEnd = document.activeElement;
    const note = $('closed');
    const text = tr(endedText);
    // The note's language is the one its words are in.
    note.lang = text === endedText ? 'en' : language;
    $('closed-text').textContent = text;
    $('back').textContent = tr('Back to the calculator');
    $('Form1').hidden = true;
    note.hidden = false;
    $('back').focus();
  },
};

const endedText = 'The calculator has ended, and your amounts are kept. You can close this tab now.';
let focusAtEnd = null;

// Whether the page shows that the calculator has ended (Exit in a tab).
export const ended = () => !$('closed').hidden;

// Brings the calculator back after Exit in a tab: every box, mark and the
// total as they were, and the focus where it was.
export function resume() {
  $('closed').hidden = true;
  $('Form1').hidden = false;
  (focusAtEnd && document.contains(focusAtEnd) ? focusAtEnd : $(items[0])).focus();
  focusAtEnd = null;
}
$('back').addEventListener('click', resume);

// The boxes' own events: typing drops a box's mark and tells `typed` (the
// core, which forgets an evening it could bring back); the mark scrolls
// with its box; Enter in a box runs no command.
export function watchBoxes(typed) {
  boxes.forEach((box, i) => {
    box.addEventListener('input', () => {
      typed();
      clearMark(i);
    });
    box.addEventListener('scroll', () => { if (marks[i]) drawMark(i); });
    box.addEventListener('keydown', (e) => { if (e.key === 'Enter') e.preventDefault(); });
  });
}
