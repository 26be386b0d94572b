// The page: the window's form with the core's commands, compiled to
// WebAssembly. Each part is its own module: the language and its numbers
// (language.js), CostForm on the page's controls (form.js), the commands
// and their dialog (commands.js), the keys (keys.js), and what they all
// ask of the page (page.js); what the page shares with the window is the
// build's (facts.js, from the control table and the table of languages).
import * as commands from './commands.js';
import { buttons } from './facts.js';
import { watchBoxes } from './form.js';
import { answerKeys, focusStart } from './keys.js';
import { applyLanguage } from './language.js';
import { $ } from './page.js';

applyLanguage();
commands.startCore();
for (const [name, button] of Object.entries(buttons)) {
  $(button).addEventListener('click', () => commands.run(name));
}
watchBoxes(commands.typed);
answerKeys(commands);

// Installable and offline: the service worker keeps every file of the page.
if ('serviceWorker' in navigator && location.protocol !== 'file:') {
  // The worker's scripts are always asked of the server, so that a new
  // build's list of files (site-cache.js) is seen.
  // Once the page has loaded (this script runs while it is being read), so
  // that the worker's start-up does not delay its first paint.
  window.addEventListener('load', () => {
    navigator.serviceWorker.register('sw.js', { updateViaCache: 'none' }).catch(() => {});
  }, { once: true });
}

focusStart();
