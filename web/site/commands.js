// The commands, each run by the core (compiled to WebAssembly) and guarded
// there, and the dialog that says what stopped one.
import TovrinCore from './core.js';
import { boxes, buttons, total } from './facts.js';
import { form } from './form.js';
import { joinSentences, tr, underHeading } from './language.js';
import { $ } from './page.js';

// What stopped a command (the core's Failure), in the window's words for it.
const failureWords = {
  Overflow: ['Overflow', 'Overflow: an amount or the total is too large to calculate.'],
  OutOfMemory: ['Out of memory', 'There is not enough memory to finish the calculation.'],
  Other: ['Error', 'An unexpected error stopped the calculation.'],
};
let Failure = null;
let calculator = null;
// Commands asked for while the core was still loading, run in turn once it
// is ready.
let waiting = [];

// The core's WebAssembly: the page carries it last, as base64 in a data
// block, so that the form shows before the browser has read it; and the
// core starts once the form has been drawn, not before. (The page's script
// stands in the body before that block, so it always runs while the page
// is still being read.)
const pageShown = new Promise((read) => document.addEventListener('DOMContentLoaded', read, { once: true }))
  .then(() => new Promise((drawn) => requestAnimationFrame(() => setTimeout(drawn))));
function coreWasm() {
  const base64 = $('core-wasm').textContent;
  if (Uint8Array.fromBase64) return Uint8Array.fromBase64(base64);
  const text = atob(base64);
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
  return bytes;
}

// Loads the core and gives it the page's form; the page is ready (html
// data-ready) once it has, and runs what was asked for meanwhile. If the
// core cannot start (an engine without WebAssembly, a policy that forbids
// it), the page says so in its language.
export function startCore() {
  // (An engine without WebAssembly throws at once rather than rejecting.)
  return pageShown.then(() => TovrinCore({ wasmBinary: coreWasm() })).then((core) => {
    Failure = core.Failure;
    calculator = new core.Calculator(form);
    performance.mark('core-ready');
    document.documentElement.dataset.ready = '';
    const asked = waiting;
    waiting = [];
    for (const name of asked) run(name);
  }).catch((error) => {
    waiting = [];
    const note = $('start-failed');
    note.textContent = tr('The calculator could not start. Reload the page to try again.');
    note.hidden = false;
    console.warn('The calculator could not start:', error);
  });
}

// The dialog is shown without the browser's modality (show(), not
// showModal()), and is modal by its own means: aria-modal for assistive
// technology, the backdrop for the pointer, and here for the keyboard. A
// screen reader then says the dialog and its button as the focus moves in,
// and on closing says where the focus went back to; the browser's own
// modality makes the page inert, drops the newly focused button from the
// accessibility tree for that moment (nothing is said), and on closing
// brings the page back as if it were new (its status read as news).
const dialog = $('error');
const okButton = $('error-ok');
let focusAfterError = null;
function report(failure) {
  if (failure === Failure.None) return;
  const kind = Object.keys(failureWords).find((name) => Failure[name] === failure) ?? 'Other';
  const [title, text] = failureWords[kind].map(tr);
  $('error-title').textContent = title;
  $('error-text').textContent = joinSentences(underHeading(title, text),
    tr('Nothing has been changed. Correct the amount and try again.'));
  focusAfterError = document.activeElement;
  dialog.show();
  okButton.focus();
}
okButton.addEventListener('click', () => dialog.close());
dialog.addEventListener('close', () => {
  // As in the window: the page carries on as it was, the focus included.
  (focusAfterError && document.contains(focusAfterError) ? focusAfterError : $(buttons.calculate)).focus();
  focusAfterError = null;
});
// While it is open: Escape closes it, Tab and Shift+Tab go round its own
// controls, and the focus never rests outside it (the backdrop keeps a
// click from taking it to the page).
document.addEventListener('keydown', (e) => {
  if (!dialog.open) return;
  if (e.key === 'Escape') {
    e.preventDefault();
    dialog.close();
  } else if (e.key === 'Tab') {
    const controls = [...dialog.querySelectorAll('button, input, [tabindex]')];
    const at = controls.indexOf(document.activeElement);
    e.preventDefault();
    const step = e.shiftKey ? -1 : 1;
    controls.at(at < 0 ? 0 : (at + step) % controls.length).focus();
  }
});
document.addEventListener('focusin', (e) => {
  if (dialog.open && !dialog.contains(e.target)) okButton.focus();
});
$('error-backdrop').addEventListener('mousedown', (e) => e.preventDefault());

// The status line: what a command leaves, said once as it happens: the
// total, and each box that counted only in part with what it counted as
// (a box's own description says that only on going back to it). A screen
// reader drops a message that repeats the last one word for word, so the
// line ends by turns in one of two invisible marks: a repeated Calculate,
// or a Reset taken back, is said again.
const said = $('said');
const endings = ['\u00a0', '\u202f'];
let turn = 0;
function sayStatus() {
  const shown = $(total).value;
  if (!shown) {
    said.textContent = '';
    return;
  }
  const parts = [tr('Total Cost %1').replace('%1', shown)];
  for (const name of boxes) {
    const counted = $(`${name}-counted`).textContent;
    if (counted) parts.push($(name).labels[0].textContent, counted);
  }
  turn = 1 - turn;
  said.textContent = new Intl.ListFormat(document.documentElement.lang, { type: 'unit' })
    .format(parts) + endings[turn];
}

export const dialogOpen = () => dialog.open;

// Runs the command `name` (calculate, reset or exit), unless the dialog is
// up; while the core is loading, once it is ready.
export function run(name) {
  if (!calculator) {
    if ($('start-failed').hidden) waiting.push(name);
    return;
  }
  if (dialog.open) return;
  settle(calculator[name]());
}

function settle(failure) {
  if (failure === Failure.None) sayStatus();
  else report(failure);
}

export const typed = () => calculator?.typed();

// Whether Reset has just taken an evening that takeBack brings back.
export const canTakeBack = () => calculator?.canTakeBack();
export const takeBack = () => settle(calculator.takeBack());
