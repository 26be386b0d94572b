// What every part of the page asks of it: a control by its id, and whether
// it runs on a Mac, whose keys differ and are written differently.
export const $ = (id) => document.getElementById(id);

// A Mac (or an iPhone or iPad), by the platform the browser names: the
// newer name (navigator.userAgentData) where there is one, else the older.
export const isMac = /mac/i.test(navigator.userAgentData?.platform ?? '') ||
  /Mac|iPhone|iPad/.test(navigator.platform);
