// Builds the web page from its sources and from the parts it shares with the
// window:
//   - the control table, as layout_table wrote it (JSON): the markup of the
//     form in tab order, and its places from the window's width up,
//     mirrored for right-to-left languages;
//   - the table of languages (i18n/languages.tsv): every language the
//     program speaks and its direction, each with the texts the page shows
//     from its catalogue (i18n/window/tovrin_CODE.ts);
//   - facts.js, the module in which the page's scripts read what they share
//     with the window: the controls' names in tab order, each language's
//     direction and access letters, and the width from which the page takes
//     the window's layout (style.css states that width too: checked here);
//   - the file list and its hash, for the service worker's cache.
//
//   node build_site.mjs CONTROLS.json LANGUAGES.tsv CATALOGUE_DIR SITE_SOURCE_DIR OUTPUT_DIR MODULE_DIR
//
// OUTPUT_DIR already holds what other steps made (the face, the picture);
// MODULE_DIR the core (core.js and core.wasm). This gathers the page's
// script modules and facts.js in MODULE_DIR, copies the page's other files
// to OUTPUT_DIR, and writes index.html there with the stylesheets, the
// script bundled and the core's WebAssembly put in (pack_page.mjs), and
// site-cache.js.
import { createHash } from 'node:crypto';
import { copyFileSync, existsSync, readdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { bundle, inlineData, inlineScript, inlineStyles } from './pack_page.mjs';

const [controlsPath, languageTable, catalogueDir, sourceDir, outDir, moduleDir] = process.argv.slice(2);
if (!moduleDir) {
  console.error('usage: node build_site.mjs CONTROLS.json LANGUAGES.tsv CATALOGUE_DIR SITE_SOURCE_DIR OUTPUT_DIR MODULE_DIR');
  process.exit(2);
}

const table = JSON.parse(readFileSync(controlsPath, 'utf8'));
const px = (twips) => Math.round(twips / table.twipsPerPixel);
const clientWidth = px(table.clientArea[2]);
const clientHeight = px(table.clientArea[3]);
// Places and sizes in rem, the browser's own text size (16 px unless the
// user changed it), so that larger text enlarges the window's layout with
// it; the layout then needs a wider window, in the same unit (a media
// query's em), and below that the page shows one column.
const rem = (pixels) => `${pixels / 16}rem`;
const wideQuery = `(min-width: ${clientWidth / 16}em)`;

// --- Texts: the catalogues' contexts the page needs, by source text. -------
// Fixed names that the window's sources give their texts, never a class's
// name (tests/i18n/page_texts.py holds the sources to them).
const pageContexts = ['Form', 'Amount', 'Error', 'Total', 'Page'];
const contexts = new Set(pageContexts);
const unescapeXml = (s) => s
  .replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"').replace(/&apos;/g, "'")
  .replace(/&#x([0-9a-fA-F]+);/g, (_, h) => String.fromCodePoint(parseInt(h, 16)))
  .replace(/&#([0-9]+);/g, (_, d) => String.fromCodePoint(Number(d)))
  .replace(/&amp;/g, '&');

function readCatalogue(path) {
  const xml = readFileSync(path, 'utf8');
  const texts = {};
  const found = new Set();
  for (const [, body] of xml.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
    const name = unescapeXml(/<name>([\s\S]*?)<\/name>/.exec(body)[1]);
    if (!contexts.has(name)) continue;
    found.add(name);
    for (const [, message] of body.matchAll(/<message[^>]*>([\s\S]*?)<\/message>/g)) {
      const source = /<source>([\s\S]*?)<\/source>/.exec(message);
      const translation = /<translation([^>]*)>([\s\S]*?)<\/translation>/.exec(message);
      if (!source || !translation) continue;
      // An unfinished or dropped translation shows the source text, as in
      // the window.
      if (/type="(unfinished|obsolete|vanished)"/.test(translation[1])) continue;
      if (translation[2] === '') continue;
      texts[unescapeXml(source[1])] = unescapeXml(translation[2]);
    }
  }
  // A context the window's sources no longer have would leave the page in
  // English there: stop instead.
  const missing = pageContexts.filter((name) => !found.has(name));
  if (missing.length) throw new Error(`${path} has no context ${missing.join(', ')}`);
  return texts;
}

// The languages, in the table's order: its rows are "code direction layout"
// (pt_BR rtl br), comments start with #. The page names a language as the
// browser does, "pt-BR", and finds its catalogue by the table's code.
const languages = { en: {} };
const directions = { en: 'ltr' };
for (const line of readFileSync(languageTable, 'utf8').split('\n')) {
  if (/^\s*(#|$)/.test(line)) continue;
  const [code, direction] = line.trim().split(/\s+/);
  if (!/^[a-z]{2,3}(_[A-Z]{2})?$/.test(code) || !['ltr', 'rtl'].includes(direction)) {
    throw new Error(`${languageTable}: not a language code and a direction: ${line}`);
  }
  const catalogue = join(catalogueDir, `tovrin_${code}.ts`);
  // As in the window, a language without its catalogue stays English
  // (i18n/languages.cmake warns, and the translation tests fail).
  if (!existsSync(catalogue)) continue;
  const tag = code.replace('_', '-');
  languages[tag] = readCatalogue(catalogue);
  directions[tag] = direction;
}

// --- The store listing's summary in each language, from the desktop
// catalogues beside the window's (i18n/desktop/CODE.po): the manifest's
// description and the page's meta description. ----------------------------
const desktopDir = join(catalogueDir, '..', 'desktop');
const unquotePo = (lines) => lines.map((l) => JSON.parse(l.replace(/^(msgid|msgstr)\s+/, ''))).join('');
// msgid to msgstr, for each entry not marked fuzzy ("" where untranslated).
function readPo(path) {
  const found = {};
  for (const entry of readFileSync(path, 'utf8').split(/\n\s*\n/)) {
    const lines = entry.split('\n').map((l) => l.trim());
    if (lines.some((l) => /^#,.*\bfuzzy\b/.test(l))) continue;
    const at = (keyword) => lines.findIndex((l) => l.startsWith(`${keyword} `));
    const id = at('msgid');
    const str = at('msgstr');
    if (id < 0 || str < id) continue;
    const rest = lines.slice(str + 1);
    const end = rest.findIndex((l) => !l.startsWith('"'));
    const msgid = unquotePo(lines.slice(id, str));
    const msgstr = unquotePo([lines[str], ...rest.slice(0, end < 0 ? rest.length : end)]);
    if (msgid) found[msgid] = msgstr;
  }
  return found;
}
const manifestSource = JSON.parse(readFileSync(join(sourceDir, 'manifest.webmanifest'), 'utf8'));
const summary = manifestSource.description;
// The English summary must be the one the desktop catalogues translate, or
// every language would stay English without a word.
if (!(summary in readPo(join(desktopDir, 'desktop.pot')))) {
  throw new Error(`manifest.webmanifest: its description is not a text of ${join(desktopDir, 'desktop.pot')}`);
}
for (const [tag, texts] of Object.entries(languages)) {
  if (tag === 'en') continue;
  const po = join(desktopDir, `${tag.replace('-', '_')}.po`);
  const translated = existsSync(po) ? readPo(po)[summary] : undefined;
  if (translated) texts[summary] = translated;
}

// --- Markup, in tab order; the captions stay the source texts, so that the
// page reads in English until its script has chosen the language. ---------
const esc = (s) => s.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
const plain = (caption) => caption.replace(/&(.)/g, '$1');
const byName = Object.fromEntries(table.controls.map((c) => [c.name, c]));
const captionOf = Object.fromEntries(
  table.controls.filter((c) => c.kind === 'caption').map((c) => [c.for, c]));

const markup = [];
const totalMarkup = [];
const buttonMarkup = [];
for (const control of table.controls) {
  const { kind, name } = control;
  if (kind === 'button') {
    // In one column the buttons come after the total; from the window's
    // width up keys.js puts them first again, in the window's tab order.
    buttonMarkup.push(`<button type="button" id="${name}" data-place="${name}" data-caption="${esc(control.caption)}" data-tip="${esc(control.tip)}" title="${esc(control.tip)}">${esc(plain(control.caption))}</button>`);
  } else if (kind === 'box') {
    const label = byName[control.label];
    markup.push(`<div class="row"><label id="${label.name}" for="${name}" data-place="${label.name}" data-text="${esc(label.caption)}">${esc(label.caption)}</label>` +
      `<span class="field" data-place="${name}"><input id="${name}" type="text" inputmode="decimal" autocomplete="off" spellcheck="false" data-tip="${esc(control.tip)}" title="${esc(control.tip)}" aria-describedby="${name}-counted">` +
      `<span class="mark" aria-hidden="true"><span class="counted"></span><span class="uncounted"></span></span></span>` +
      `<span class="visually-hidden" id="${name}-counted"></span></div>`);
  } else if (kind === 'total') {
    // In one column the total reads after the boxes it adds up; it takes no
    // focus, so its place in the markup changes no tab order. Its caption
    // (which is also its tip: as a title it would be said twice)
    // is its name, read with it once: the caption itself is hidden from
    // assistive technology. The page's status line (commands.js) says a
    // new total, so the total itself stays quiet.
    const label = captionOf[name];
    totalMarkup.push(`<div class="row"><span id="${label.name}" class="caption" data-place="${label.name}" data-text="${esc(label.caption)}" aria-hidden="true">${esc(label.caption)}</span>` +
      `<output id="${name}" data-place="${name}" aria-labelledby="${label.name}" aria-live="off"></output></div>`);
  } else if (kind === 'picture') {
    markup.push(...totalMarkup.splice(0), ...buttonMarkup.splice(0));
    markup.push(`<img id="${name}" data-place="${name}" src="dancing_couple.svg" tabindex="0" alt="Picture of a dancing couple" data-text="Picture of a dancing couple" width="${px(control.twips[2])}" height="${px(control.twips[3])}">`);
  }
}

// --- Places from the window's width up, mirrored across the client area for
// a right-to-left language, as the window mirrors its controls. Caption labels
// size themselves to their text, the picture to itself: they get a place
// only. ---------------------------------------------------------------------
const ltr = [];
const rtl = [];
for (const { kind, name, twips } of table.controls) {
  const [left, top, width, height] = twips.map(px);
  // Boxes and the total keep the table's size. A button is at least as
  // large and grows with a longer caption, as the window's buttons do;
  // a caption label and the picture size themselves.
  const fixed = kind === 'box' || kind === 'total';
  const size = fixed ? ` width: ${rem(width)}; height: ${rem(height)};`
    : kind === 'button' ? ` min-width: ${rem(width)}; height: ${rem(height)};` : '';
  ltr.push(`  [data-place="${name}"] { left: ${rem(left)}; top: ${rem(top)};${size} }`);
  // Mirrored across the client area, as the window mirrors each control's
  // place: its right edge stands as far from the right as its left edge did
  // from the left, whatever size it took.
  rtl.push(`  [dir="rtl"] [data-place="${name}"] { left: auto; right: ${rem(left)}; }`);
}
const layout = `/* Generated from the window's control table by web/tools/build_site.mjs. */
@media ${wideQuery} {
  .form { width: ${rem(clientWidth)}; height: ${rem(clientHeight)}; }
${ltr.join('\n')}
${rtl.join('\n')}
}
`;

// The hand-written look (style.css) switches to the window's places at the
// same width as layout.css: a media query there at any other width is an
// error, as it would leave the page half in one layout and half in the
// other.
const style = readFileSync(join(sourceDir, 'style.css'), 'utf8');
for (const [query, width, unit] of style.matchAll(/@media\s*\(\s*min-width:\s*([\d.]+)(\w*)\s*\)/g)) {
  if (`(min-width: ${width}${unit})` !== wideQuery) {
    throw new Error(`style.css: ${query} is not the window's width, ${wideQuery}`);
  }
}

// --- facts.js: what the page's scripts share with the window. -------------
// Each button runs the core's command of its name (cmdCalculate runs
// calculate); its access letter in a language is the one after "&" in its
// translated caption, as the page underlines it.
const commandOf = (name) => {
  const command = /^cmd([A-Z]\w*)$/.exec(name)?.[1];
  if (!command) throw new Error(`${controlsPath}: button ${name} is not named cmdCommand`);
  return command[0].toLowerCase() + command.slice(1);
};
const buttons = table.controls.filter((c) => c.kind === 'button');
// Each language's manifest, written with the page's own files below.
const manifestOf = (tag) => (tag === 'en' ? 'manifest.webmanifest' : `manifest.${tag}.webmanifest`);
const languageFacts = Object.fromEntries(Object.entries(languages).map(([tag, texts]) => {
  const access = {};
  for (const { name, caption: source } of buttons) {
    const caption = texts[source] ?? source;
    const at = caption.search(/&[^&]/);
    if (at >= 0) access[commandOf(name)] = caption[at + 1];
  }
  return [tag, { direction: directions[tag], access, manifest: manifestOf(tag) }];
}));
const facts = {
  // Everything that takes the focus, in the window's tab order.
  tabOrder: table.controls.filter((c) => ['button', 'box', 'picture'].includes(c.kind)).map((c) => c.name),
  buttons: Object.fromEntries(buttons.map((c) => [commandOf(c.name), c.name])),
  boxes: table.controls.filter((c) => c.kind === 'box').map((c) => c.name),
  total: table.controls.find((c) => c.kind === 'total').name,
  languages: languageFacts,
  wideFrom: clientWidth,
  wideQuery,
};
const factsModule = `// Generated by web/tools/build_site.mjs from the window's control table and
// the table of languages: what the page's scripts share with the window.
${Object.entries(facts).map(([name, value]) => `export const ${name} = ${JSON.stringify(value)};`).join('\n')}
`;

// --- The page's own files, then index.html and the service worker's list. --
// The service worker's script stays a file of the site; the page's other
// scripts are modules, bundled into its one script.
const workerScripts = ['sw.js', 'site-cache.js'];
for (const file of readdirSync(sourceDir)) {
  if (file === 'index.html') continue;
  const module = file.endsWith('.js') && !workerScripts.includes(file);
  copyFileSync(join(sourceDir, file), join(module ? moduleDir : outDir, file));
}
// The manifest as it was built, in each language: its name the window's
// title, its description the store listing's summary, both as the window
// and the store say them; its icons and the rest as they are.
const manifest = JSON.parse(readFileSync(join(outDir, 'manifest.webmanifest'), 'utf8'));
// (A site in English alone has no catalogue to find it in.)
const translated = Object.entries(languages).filter(([tag]) => tag !== 'en');
if (translated.length && !translated.some(([, texts]) => manifest.name in texts)) {
  throw new Error(`manifest.webmanifest: its name is not a text of the window's catalogues`);
}
for (const [tag, texts] of Object.entries(languages)) {
  writeFileSync(join(outDir, manifestOf(tag)), `${JSON.stringify({
    ...manifest,
    lang: tag,
    dir: directions[tag],
    name: texts[manifest.name] ?? manifest.name,
    description: texts[manifest.description] ?? manifest.description,
  }, null, 2)}\n`);
}
writeFileSync(join(outDir, 'layout.css'), layout);
writeFileSync(join(moduleDir, 'facts.js'), factsModule);
const json = (value) => JSON.stringify(value).replace(/</g, '\\u003c');
let html = readFileSync(join(sourceDir, 'index.html'), 'utf8')
  .replace('<!-- FORM -->', markup.join('\n'))
  .replace('/* TEXTS */', json(languages))
  .replace('content="DESCRIPTION"', `content="${esc(summary)}"`);
html = inlineStyles(html, outDir);
html = inlineScript(html, 'app.js', bundle(join(moduleDir, 'app.js')));
html = inlineData(html, 'core-wasm', readFileSync(join(moduleDir, 'core.wasm')));
writeFileSync(join(outDir, 'index.html'), html);

// Everything the page loads, for the service worker (sw.js) to keep; the
// cache's name changes with any file's name or content, so a new build
// replaces the old cache. The browser keeps the worker's own scripts itself.
// The home-screen icons (PNG) are fetched by the browser when it installs
// the page, never by the page: keeping them would more than double what a
// first visit downloads.
const homeScreenIcon = (f) => f.endsWith('.png');
const files = readdirSync(outDir)
  .filter((f) => !workerScripts.includes(f) && !f.endsWith('.zip') && statSync(join(outDir, f)).isFile())
  .filter((f) => !homeScreenIcon(f))
  .sort();
const hash = createHash('sha256');
for (const f of files) hash.update(f).update(readFileSync(join(outDir, f)));
const siteCache = {
  name: `tovrin-${hash.digest('hex').slice(0, 12)}`,
  // The page under both of its addresses, the folder's and its own.
  files: ['./', ...files],
};
writeFileSync(join(outDir, 'site-cache.js'),
  `// Generated by web/tools/build_site.mjs: what sw.js keeps, and under which name.\n` +
  `self.siteCache = ${JSON.stringify(siteCache, null, 2)};\n`);
