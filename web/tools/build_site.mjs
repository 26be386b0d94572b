// Builds the web page from its sources and from what the window is made of:
//   - the control table, as layout_table wrote it (JSON): the markup of the
//     form in tab order, and its places at 704 px and wider, mirrored for
//     right-to-left languages;
//   - the window's translation catalogues (ui/i18n/tovrin_*.ts): every
//     language the window speaks, with the texts the page shows;
//   - the file list and its hash, for the service worker's cache.
//
//   node build_site.mjs CONTROLS.json I18N_DIR SITE_SOURCE_DIR OUTPUT_DIR
//
// OUTPUT_DIR already holds what other steps made (core.js, core.wasm, the
// font); this writes index.html, layout.css and sw.js there and copies the
// page's own files.
import { createHash } from 'node:crypto';
import { copyFileSync, readdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const [controlsPath, i18nDir, sourceDir, outDir] = process.argv.slice(2);
if (!outDir) {
  console.error('usage: node build_site.mjs CONTROLS.json I18N_DIR SITE_SOURCE_DIR OUTPUT_DIR');
  process.exit(2);
}

const table = JSON.parse(readFileSync(controlsPath, 'utf8'));
const px = (twips) => Math.round(twips / table.twipsPerPixel);
const clientWidth = px(table.clientArea[2]);
const clientHeight = px(table.clientArea[3]);

// --- Texts: the catalogues' contexts the page needs, by source text. -------
const contexts = new Set([
  'tovrin::ui::Form1', 'tovrin::ui::EntryBox', 'tovrin::ui::ErrorReport', 'tovrin::ui::TotalLabel',
]);
const unescapeXml = (s) => s
  .replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"').replace(/&apos;/g, "'")
  .replace(/&#x([0-9a-fA-F]+);/g, (_, h) => String.fromCodePoint(parseInt(h, 16)))
  .replace(/&#([0-9]+);/g, (_, d) => String.fromCodePoint(Number(d)))
  .replace(/&amp;/g, '&');

function readCatalogue(path) {
  const xml = readFileSync(path, 'utf8');
  const texts = {};
  for (const [, body] of xml.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
    const name = unescapeXml(/<name>([\s\S]*?)<\/name>/.exec(body)[1]);
    if (!contexts.has(name)) continue;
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
  return texts;
}

// Catalogues are named tovrin_<language>[_<REGION>].ts; the page names a
// language as the browser does, "pt-BR".
const languages = { en: {} };
for (const file of readdirSync(i18nDir).sort()) {
  const match = /^tovrin_([a-z]{2,3}(?:_[A-Z]{2})?)\.ts$/.exec(file);
  if (match) languages[match[1].replace('_', '-')] = readCatalogue(join(i18nDir, file));
}
if (Object.keys(languages).length < 2) throw new Error(`no catalogues in ${i18nDir}`);

// --- Markup, in tab order; the captions stay the source texts, so that the
// page reads in English until its script has chosen the language. ---------
const esc = (s) => s.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
const plain = (caption) => caption.replace(/&(.)/g, '$1');
const byName = Object.fromEntries(table.controls.map((c) => [c.name, c]));
const captionOf = Object.fromEntries(
  table.controls.filter((c) => c.kind === 'caption').map((c) => [c.for, c]));

const markup = [];
const totalMarkup = [];
for (const control of table.controls) {
  const { kind, name } = control;
  if (kind === 'button') {
    markup.push(`<button type="button" id="${name}" data-place="${name}" data-caption="${esc(control.caption)}" data-tip="${esc(control.tip)}" title="${esc(control.tip)}">${esc(plain(control.caption))}</button>`);
  } else if (kind === 'box') {
    const label = byName[control.label];
    markup.push(`<div class="row"><label id="${label.name}" for="${name}" data-place="${label.name}" data-text="${esc(label.caption)}">${esc(label.caption)}</label>` +
      `<span class="field" data-place="${name}"><input id="${name}" type="text" inputmode="decimal" autocomplete="off" spellcheck="false" data-tip="${esc(control.tip)}" title="${esc(control.tip)}" aria-describedby="${name}-counted">` +
      `<span class="mark" aria-hidden="true"><span class="counted"></span><span class="uncounted"></span></span></span>` +
      `<span class="visually-hidden" id="${name}-counted"></span></div>`);
  } else if (kind === 'total') {
    // In one column the total reads after the boxes it adds up; it takes no
    // focus, so its place in the markup changes no tab order.
    const label = captionOf[name];
    totalMarkup.push(`<div class="row"><span id="${label.name}" class="caption" data-place="${label.name}" data-text="${esc(label.caption)}">${esc(label.caption)}</span>` +
      `<output id="${name}" data-place="${name}" aria-labelledby="${label.name}" aria-live="polite" data-tip="${esc(control.tip)}" title="${esc(control.tip)}"></output></div>`);
  } else if (kind === 'picture') {
    markup.push(...totalMarkup.splice(0));
    markup.push(`<img id="${name}" data-place="${name}" src="dancing_couple.svg" tabindex="0" alt="Picture of a dancing couple" data-text="Picture of a dancing couple" width="${px(control.twips[2])}" height="${px(control.twips[3])}">`);
  }
}

// --- Places at 704 px and wider, mirrored across the client area for a
// right-to-left language, as the window mirrors its controls. Caption labels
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
  const size = fixed ? ` width: ${width}px; height: ${height}px;`
    : kind === 'button' ? ` min-width: ${width}px; height: ${height}px;` : '';
  ltr.push(`  [data-place="${name}"] { left: ${left}px; top: ${top}px;${size} }`);
  // Mirrored across the client area, as the window mirrors each control's
  // place: its right edge stands as far from the right as its left edge did
  // from the left, whatever size it took.
  rtl.push(`  [dir="rtl"] [data-place="${name}"] { left: auto; right: ${left}px; }`);
}
const layout = `/* Generated from the window's control table by web/tools/build_site.mjs. */
@media (min-width: ${clientWidth}px) {
  .form { width: ${clientWidth}px; height: ${clientHeight}px; }
${ltr.join('\n')}
${rtl.join('\n')}
}
`;

// --- The page's own files, then index.html and the service worker. --------
for (const file of readdirSync(sourceDir)) {
  if (file !== 'index.html' && file !== 'sw.js') copyFileSync(join(sourceDir, file), join(outDir, file));
}
writeFileSync(join(outDir, 'layout.css'), layout);
const html = readFileSync(join(sourceDir, 'index.html'), 'utf8')
  .replace('<!-- FORM -->', markup.join('\n'))
  .replace('/* TEXTS */', JSON.stringify(languages).replace(/</g, '\\u003c'));
writeFileSync(join(outDir, 'index.html'), html);

// Everything the page loads, for the service worker to keep; its name
// changes with any file, so a new build replaces the old cache.
const files = readdirSync(outDir)
  .filter((f) => f !== 'sw.js' && !f.endsWith('.zip') && statSync(join(outDir, f)).isFile())
  .sort();
const hash = createHash('sha256');
for (const f of files) hash.update(f).update(readFileSync(join(outDir, f)));
const sw = readFileSync(join(sourceDir, 'sw.js'), 'utf8')
  .replace('/* FILES */', JSON.stringify(['./', ...files.filter((f) => f !== 'index.html')]))
  .replace('/* VERSION */', JSON.stringify(hash.digest('hex').slice(0, 12)));
writeFileSync(join(outDir, 'sw.js'), sw);
